/*
 * Writes the error line for the header's templates, which do the clamping.
 */
#include "base/Checked.h"

#include "base/Format.h"
#include "base/Log.h"

namespace Checked {

void LogClamped(std::string_view what) {
  Log::Error(Format("{0} is beyond the numbers it can hold, and kept at the end", what));
}

}  // namespace Checked
