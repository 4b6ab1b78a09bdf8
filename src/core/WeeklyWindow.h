#pragma once

#include "base/DateTime.h"

namespace StaticUtil {

// Whether `now` is inside the window, or inside its repetition on the same weekday of another week.
bool IsWeeklyEventTime(DateTime now, DateTime start, DateTime end);

}  // namespace StaticUtil
