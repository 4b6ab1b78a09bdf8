#pragma once

#include <string_view>

#include "base/DateTime.h"

namespace StaticUtil {

// Reads "1d 2h 3m 4w 5s". A number without a unit counts nothing; a unit without a number throws FormatError, and a
// span too long for TimeSpan std::out_of_range.
TimeSpan StringToTimeSpan(std::string_view text);

}  // namespace StaticUtil
