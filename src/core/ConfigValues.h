#pragma once

#include <optional>
#include <string_view>

#include "base/TimeSpan.h"

// CommonConfig values for the rules that must tell a missing row from a zero.
namespace ConfigValues {

bool Has(std::string_view key);
// These throw for a value that cannot be read: that is a fault of the table.
std::optional<int> FindInt(std::string_view key);
std::optional<TimeSpan> FindSpan(std::string_view key);

// Whether a row of the form "ALL", "NONE" or "DE,FR" covers the local player. A missing row covers nobody.
bool CoversLocalCountry(std::string_view key);

}  // namespace ConfigValues
