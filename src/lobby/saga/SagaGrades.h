#pragma once

#include <algorithm>
#include <vector>

#include "core/CommonDefines.h"

// The best grade won on each stage of the saga. Stages count from 1.
struct SagaGrades {
  // None for a stage beyond the list.
  CommonDefines::ScoreGrade Of(int stage) const {
    const int grade = stage >= 1 && stage <= std::ssize(list) ? list[stage - 1] : 0;
    return static_cast<CommonDefines::ScoreGrade>(std::clamp(grade, 0, 3));
  }

  // The stage after as many as are cleared, gaps or not. It may lie beyond the last.
  int NextStage() const {
    return static_cast<int>(std::ranges::count_if(list, [](int grade) { return grade > 0; })) + 1;
  }
  int CurrentStage() const { return std::min(NextStage(), static_cast<int>(list.size())); }

  std::vector<int> list;
};
