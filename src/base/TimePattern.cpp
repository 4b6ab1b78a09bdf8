/*
 * Fills a pattern from front to back, taking a run of one repeated letter at a time and writing
 * its value at least as wide as the run. Characters without a meaning are copied.
 */
#include "base/TimePattern.h"

#include <fmt/core.h>

#include <algorithm>

std::string TimePattern::Fill(std::string_view pattern) const {
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern.front();
    if (letter == '\\') {
      text += pattern.substr(1, 1);
      // A backslash at the very end has nothing after it and is dropped.
      pattern.remove_prefix(std::min<size_t>(2, pattern.size()));
      continue;
    }
    const size_t count = std::min(pattern.find_first_not_of(letter), pattern.size());
    pattern.remove_prefix(count);
    const auto padded = [count](int value) { return fmt::format("{:0{}}", value, count); };
    switch (letter) {
      // The year 2024 gives "24" for "yy" and "2024" for "yyyy".
      case 'y': text += padded(count <= 2 ? year % 100 : year); break;
      case 'M': text += padded(month); break;
      case 'd': text += padded(day); break;
      case 'H': text += padded(timeOfDay.Hours()); break;
      // Hour 0 gives 12, and 13 gives 1.
      case 'h': text += padded(hasTwelveHours ? (timeOfDay.Hours() + 11) % 12 + 1 : timeOfDay.Hours()); break;
      case 'm': text += padded(timeOfDay.Minutes()); break;
      case 's': text += padded(timeOfDay.Seconds()); break;
      // Cuts the seven digits without rounding: 0.1299 seconds give "12" for "ff".
      case 'f': text += fmt::format("{:07}", timeOfDay.Ticks() % TimeSpan::kTicksPerSecond).substr(0, count); break;
      default: text.append(count, letter);
    }
  }
  return text;
}
