#pragma once

#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/ComponentSingleton.h"

// Moves the native crash reports of earlier runs into the file log.
class Crashes final : public ComponentSingleton<Crashes> {
 public:
  struct Report {
    DateTime time;
    std::string text;
  };

  void Log();

  std::vector<Report> storedReports;  // filled by a platform that keeps any; the desktop does not

  COMPONENT(Crashes, ComponentSingleton<Crashes>);
};
