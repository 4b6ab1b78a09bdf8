/*
 * Tests a moment against the window as given, then against that window moved to the current day.
 */
#include "core/WeeklyWindow.h"

#include <cmath>

namespace StaticUtil {

bool IsWeeklyEventTime(DateTime now, DateTime start, DateTime end) {
  if (start > end) return false;
  if (now >= start && now < end) return true;
  if (now.DayOfWeek() != start.DayOfWeek()) return false;

  const DateTime startToday = now.Date() + TimeSpan(start.Hour(), start.Minute(), start.Second());
  // The end is exclusive, and the length is cut to whole seconds.
  return now >= startToday && now < startToday.AddSeconds(std::trunc((end - start).TotalSeconds()));
}

}  // namespace StaticUtil
