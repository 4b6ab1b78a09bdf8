/*
 * Builds the action and label texts of web-analytics events from a category and plain values, and
 * keeps no state.
 */
#include "core/analytics/AnalyticsDefine.h"

namespace AnalyticsDefine {

std::string GetAcionValue(Category type, const FormatArg& value) {
  // The range test leans on the order of Category: the eight match members must stay together,
  // from ClassicStart to TimeRaceEnd.
  if (type >= Category::ClassicStart && type <= Category::TimeRaceEnd) return Format("{0}{1}", Action::Stage, value);
  return std::holds_alternative<std::string_view>(value.value) ? ToText(value) : "";
}

std::string GetLabelValue(Category type, PlayTypeLabelValue value, WinLoseLabelValue winlose, int extendCount) {
  switch (type) {
    case Category::ClassicEnd:
    case Category::RushEnd:
      return Format("{0}_{1}{2}", static_cast<int>(value), winlose, extendCount > 0 ? "_ext" : "");
    case Category::ChallengeEnd:
    case Category::TimeRaceEnd: return Format("{0}_{1}", winlose, extendCount);
    default: return {};
  }
}

}  // namespace AnalyticsDefine
