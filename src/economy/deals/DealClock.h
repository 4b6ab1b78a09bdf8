#pragma once

#include <string>
#include <string_view>

#include "base/DateTime.h"

struct TableHeader_HotdealEventSchedule;

// The clocks of the offers: a deal's own schedule rows, and the windows of its weekday list.
namespace DealClock {

// The weekday test's answers, besides a weekday number.
constexpr int kEveryDay = -1;
constexpr int kUntilProductEnds = 7;
constexpr int kNotToday = -2;
// A product's end date is shown this much early, so that a purchase begun at the last moment still settles.
constexpr TimeSpan kEndMargin{0, 5, 0};

std::string ScheduleKey(const TableHeader_HotdealEventSchedule& row);
bool UsesUtc(const TableHeader_HotdealEventSchedule& row);
// Its rule is read on first use.
bool IsActive(const TableHeader_HotdealEventSchedule& row);
bool IsActive(const std::string& key, bool useUtc);
TimeSpan RemainTime(const std::string& key, bool useUtc);

// The end of today's run of listed weekdays: midnight of the UTC date plus the days in the run.
DateTime WeekdayWindowEnd(int day, std::string_view days);
// The product's EventEndDate less the margin; none when it does not read.
std::optional<DateTime> ProductEnd(int storeTableId);

}  // namespace DealClock
