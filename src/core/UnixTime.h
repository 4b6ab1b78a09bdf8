#pragma once

#include "base/DateTime.h"

// Unix seconds. A date-time without a kind counts as local.
namespace Utility {

DateTime ToDateTime(double seconds);
int ToUtcTime(DateTime time);
int ToUtcTime(int seconds);
DateTime FromUtcTime(int seconds);
int CurrentUtcTime();
// Whole days from the Unix epoch to the local time.
int DayCount();
// A stamina count after one unit came back every `resetTime` seconds since `lastTime`.
int GetIntervalGetStaCount(int lastTime, int resetTime, int current, int max);

}  // namespace Utility
