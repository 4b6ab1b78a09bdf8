/*
 * Converts between Unix seconds and date-times, and works out regained stamina from the current
 * time.
 */
#include "core/UnixTime.h"

#include <algorithm>

#include "base/Clock.h"
#include "core/Debug.h"
#include "core/studio/TimeUtility.h"

namespace TimeUtility = ZelmoCommon::TimeUtility;

namespace Utility {

DateTime ToDateTime(double seconds) {
  const DateTime time = TimeUtility::ToDateTime(seconds);
  Debug::Log(time);
  return time;
}

int ToUtcTime(DateTime time) { return TimeUtility::ToUtcTime(time); }
int ToUtcTime(int seconds) { return ToUtcTime(ToDateTime(seconds)); }
DateTime FromUtcTime(int seconds) { return DateTime::UnixEpoch().AddSeconds(seconds).ToLocalTime(); }
int CurrentUtcTime() { return TimeUtility::CurrentUtcTime(); }
int DayCount() { return (Clock::Now() - DateTime::UnixEpoch()).Days(); }

int GetIntervalGetStaCount(int lastTime, int resetTime, int current, int max) {
  // A count already above the maximum is kept, not cut down.
  if (current > max) return current;
  if (resetTime <= 0) return max;
  // Only whole units count: 650 seconds at 300 each regain 2, so 2 of 5 becomes 4.
  const float regained = static_cast<float>(CurrentUtcTime() - lastTime) / static_cast<float>(resetTime);
  return std::min(current + static_cast<int>(regained), max);
}

}  // namespace Utility
