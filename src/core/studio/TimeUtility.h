#pragma once

#include "base/DateTime.h"

// Unix seconds. A date-time without a kind counts as local.
namespace ZelmoCommon::TimeUtility {

DateTime ToDateTime(double seconds);
int ToUtcTime(DateTime time);
int CurrentUtcTime();

}  // namespace ZelmoCommon::TimeUtility
