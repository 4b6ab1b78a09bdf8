/*
 * Sums the parts of a duration text, each a number with its unit, into one span.
 */
#include "core/DurationText.h"

#include <stdexcept>

#include "base/Text.h"

namespace StaticUtil {
namespace {

TimeSpan ToSpan(double amount, char unit) {
  switch (unit) {
    case 'w': return TimeSpan::FromDays(amount * 7);
    case 'd': return TimeSpan::FromDays(amount);
    case 'h': return TimeSpan::FromHours(amount);
    case 'm': return TimeSpan::FromMinutes(amount);
    default: return TimeSpan::FromSeconds(amount);
  }
}

}  // namespace

TimeSpan StringToTimeSpan(std::string_view text) {
  const std::string lower = Text::ToLower(text);
  TimeSpan total;
  std::string_view rest = lower;
  // Each round cuts off the text up to the next unit or space. "1D 2h" is lowered first, then "1"
  // and 'd' add a day, the space is skipped, and "2" and 'h' add two hours.
  for (size_t end; (end = rest.find_first_of("dhmws ")) != std::string_view::npos; rest.remove_prefix(end + 1)) {
    if (rest[end] == ' ') continue;
    int64_t ticks = 0;
    // Signed overflow would be undefined, so the ticks are added with a check.
    if (__builtin_add_overflow(total.Ticks(), ToSpan(Text::Parse<double>(rest.substr(0, end)), rest[end]).Ticks(),
                               &ticks)) {
      throw std::out_of_range("The time span is too long");
    }
    total = TimeSpan(ticks);
  }
  return total;
}

}  // namespace StaticUtil
