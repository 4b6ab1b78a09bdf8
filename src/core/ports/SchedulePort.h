#pragma once

#include <functional>
#include <string>

// Takes the availability rules of the event stages as the tables load. ExposureRule answers it.
struct SchedulePort {
  std::function<void(const std::string& key, const std::string& ruleText)> LoadData = [](const std::string&,
                                                                                         const std::string&) {};
};
