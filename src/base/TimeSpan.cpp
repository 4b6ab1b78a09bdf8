/*
 * Turns fractional counts of a unit into ticks, and spans into text through TimePattern.
 */
#include "base/TimeSpan.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "base/TimePattern.h"

namespace {

TimeSpan FromUnits(double count, int64_t ticksPerUnit) {
  // Written as a negation so that NaN, which fails every comparison, throws too. The bound keeps
  // the multiplication below from overflowing.
  if (!(std::abs(count) < static_cast<double>(INT64_MAX / ticksPerUnit))) {
    throw std::out_of_range("The time span is too long");
  }
  // Whole units are multiplied as integers: a double cannot hold the ticks of a few decades.
  const double whole = std::trunc(count);
  // Only the fraction is rounded: 1.5 seconds are 10,000,000 + 5,000,000 ticks.
  return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit + std::llround((count - whole) * ticksPerUnit));
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, kTicksPerDay); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, kTicksPerMillisecond); }

std::string TimeSpan::ToString(std::string_view pattern) const {
  // The parts lose their sign, so a caller's pattern shows none; the standard form puts the minus
  // in front itself. Minus 90 minutes give "-01:30:00".
  const TimePattern parts{.day = std::abs(Days()), .timeOfDay = TimeSpan(std::abs(m_ticks % kTicksPerDay))};
  if (!pattern.empty()) return parts.Fill(pattern);

  std::string standard = m_ticks < 0 ? "-" : "";
  if (Days() != 0) standard += "d.";
  standard += "hh:mm:ss";
  if (m_ticks % kTicksPerSecond != 0) standard += ".fffffff";
  return parts.Fill(standard);
}
