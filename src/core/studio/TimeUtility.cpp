/*
 * Converts between Unix seconds and DateTime by measuring from the epoch. The way back to int
 * drops fractions of a second.
 */
#include "core/studio/TimeUtility.h"

#include "base/Clock.h"

namespace ZelmoCommon::TimeUtility {

DateTime ToDateTime(double seconds) {
  return DateTime::UnixEpoch().AddSeconds(seconds).WithKind(DateTimeKind::Unspecified);
}

int ToUtcTime(DateTime time) {
  return static_cast<int>((time.ToUniversalTime() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerSecond);
}

int CurrentUtcTime() { return ToUtcTime(Clock::UtcNow()); }

}  // namespace ZelmoCommon::TimeUtility
