#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Fields.h"

// The player's progress in the saga, as it is stored on the device and sent to the saga web API. Times are UTC ticks.
struct JSONSaga {
  std::int64_t pid = 0;
  std::string sagadata{};        // a ScoreGrade for each stage, joined by commas
  int stamina = 0;               // hearts
  std::int64_t recovertime = 0;  // the next heart counts from here; 0 while the hearts are full
  std::int64_t time = 0;         // of the last change
  int totalplaycount = 0;
  std::string version{};

  // `sagadata` as numbers; an entry that is no number reads as 0.
  std::vector<int> Grades() const;
  void SetGrades(const std::vector<int>& grades);

  FIELDS(pid, sagadata, stamina, recovertime, time, totalplaycount, version);
};

// The answer of the saga web API.
struct JSONSagaServer {
  int resultCode = 0;
  std::string returnData{};  // a JSONSaga as JSON; empty when the server holds none

  FIELDS(resultCode, returnData);
};
