#pragma once

#include <string>
#include <string_view>

#include "base/TimeSpan.h"

// The values behind the letters of a pattern such as "yyyy-MM-dd HH:mm:ss.fff", for DateTime and TimeSpan.
struct TimePattern {
  // A repeated letter pads with zeros; a backslash takes the next character as it is.
  std::string Fill(std::string_view pattern) const;

  int year = 0;
  int month = 0;
  int day = 0;
  TimeSpan timeOfDay;
  bool hasTwelveHours = false;  // whether "h" counts from 1 to 12
};
