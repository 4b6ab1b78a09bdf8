#pragma once

#include <string_view>

// Each place is measured in a process of its own, so that what one leaves behind is not counted in the next.
namespace Memory {

inline constexpr std::string_view kReportAt = "--memory-at";

// Runs the game up to the place, "map", the number of a saga stage (through its first arrow's hit) or "versus" (a whole
// match, to its payout), and prints what the process holds then and the most it has held, in kB. For main, in the
// process that the benchmark starts.
int ReportAt(std::string_view place);

}  // namespace Memory
