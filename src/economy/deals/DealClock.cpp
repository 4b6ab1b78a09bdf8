/*
 * Tells whether an offer's schedule is open and when its windows end. Schedule questions go to the
 * shared ExposureRule under a key built from table and row ID; the row overload of IsActive also
 * hands over the rule text, the others just the key.
 */
#include "economy/deals/DealClock.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/schedule/ExposureRule.h"

namespace DealClock {

std::string ScheduleKey(const TableHeader_HotdealEventSchedule& row) {
  return Format("TableHeader.TableHeader_{0}_{1}", TableHeader_HotdealEventSchedule::kTable, row.ID);
}

bool UsesUtc(const TableHeader_HotdealEventSchedule& row) { return Text::Contains(row.ExposureRule, "ConditionClear"); }

bool IsActive(const TableHeader_HotdealEventSchedule& row) {
  return ExposureRule::Instance().IsActivated(ScheduleKey(row), row.ExposureRule, UsesUtc(row));
}

bool IsActive(const std::string& key, bool useUtc) { return ExposureRule::Instance().IsActivated(key, useUtc); }

TimeSpan RemainTime(const std::string& key, bool useUtc) { return ExposureRule::Instance().GetRemainTime(key, useUtc); }

DateTime WeekdayWindowEnd(int day, std::string_view days) {
  // Whole days are added to midnight: a run of 2 counted on 10 May ends on 12 May at 00:00.
  return Clock::UtcNow().Date().WithKind(DateTimeKind::Unspecified) +
         TimeSpan(GlobalData::GetContinuousDay(day, days) * 24, 0, 0);
}

std::optional<DateTime> ProductEnd(int storeTableId) {
  const auto product = TableManager::GetData<TableHeader_Store_New4>(storeTableId);
  const std::optional<DateTime> end = product ? DateTime::TryParse(product->EventEndDate) : std::nullopt;
  if (!end) return std::nullopt;
  // An end at midnight is thus given as 23:55 of the day before.
  return *end - kEndMargin;
}

}  // namespace DealClock
