#pragma once

#include <memory>
#include <string_view>

#include "base/DateTime.h"
#include "base/Enum.h"

// The keywords of a rule text.
ENUM(ExposureContraint, Period, Day, Time, ConditionClear, Max);

// One line of a rule text. `now` is on the caller's clock, and `key` names the row that the text belongs to.
class RuleData {
 public:
  // Null, with an error logged, for a value that cannot be read.
  static std::unique_ptr<RuleData> Parse(ExposureContraint kind, std::string_view value);

  virtual ~RuleData() = default;

  virtual bool IsActivated(DateTime now, std::string_view key) const = 0;
  // Only meaningful while the rule is active.
  virtual TimeSpan GetRemainTime(DateTime now, std::string_view key) const = 0;
};
