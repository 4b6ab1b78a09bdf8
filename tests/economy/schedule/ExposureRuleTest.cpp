/*
 * Checks when a schedule text is active and how long it then has left, for lines of Day, Period,
 * Time and ConditionClear. MinutesLeft moves the virtual clock, clears the rules and asks twice
 * under one key, first whether the text is active and then for its remaining time.
 */
#include "base/Clock.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "economy/schedule/ExposureRule.h"
#include "support/engine/Driver.h"

namespace {

using ExposureRuleTest = Driver;

// Minutes left, or none while the rule is not active.
std::optional<double> MinutesLeft(const std::string& text, const char* now) {
  Clock::SetVirtual(DateTime::Parse(now).WithKind(DateTimeKind::Utc));
  ExposureRule& rules = ExposureRule::Instance();
  // A key keeps the first text it was read with, so without the clearing each case would get the
  // answer of the first.
  rules.Clear();
  if (!rules.IsActivated("Row_7", text, true)) return std::nullopt;
  return rules.GetRemainTime("Row_7", true).TotalMinutes();
}

TEST_F(ExposureRuleTest, WindowsAndTheirCountdowns) {
  std::string allDay = "Time=0:00";
  for (int hour = 1; hour < 24; ++hour) allDay += "," + std::to_string(hour) + ":00";
  // ConditionClear counts from this creation time: "1d 12h" ends on the 2nd at 12:00, which leaves
  // 12 hours at that day's midnight.
  UserManager::Instance().UpdateHotdealSchedule(
      HotdealScedule{.scheduleID = 7, .createDateTime = DateTime(2019, 6, 1)});

  // A value of 0 means active with no time to count down, while {} means not active. Days run to
  // their midnight: Fri~Mon on Saturday at 18:00 has 6 + 24 + 24 = 54 hours. Neighbouring entries
  // join, even over midnight: 23:00 and 00:00 last until 01:00, 90 minutes from 23:30. Of two
  // lines the one that ends first decides.
  const struct {
    std::string text;
    const char* now;  // the 1st is a Saturday
    std::optional<double> minutes;
  } cases[] = {
      {".", "2019-06-01", 0},
      {"Day=Fri~Mon", "2019-06-01 18:00", 54 * 60},
      {"Day=Fri~Mon", "2019-06-03 06:00", 18 * 60},
      {"Day=Fri~Mon", "2019-06-04", {}},
      {"Day=Mon, Tue", "2019-06-03 12:00", 12 * 60},
      {"Day=Sun,Mon,Tue,Wed,Thu,Fri,Sat", "2019-06-01", 7 * 24 * 60},
      {"Period=2019-06-01~2019-06-30", "2019-06-30 20:00", 4 * 60},
      {"Period=2019-06-01 10:00:00~2019-06-30", "2019-06-01 12:00", {}},
      {"Period=2019-06-01,2019-06-02,2019-06-04", "2019-06-01 18:00", 30 * 60},
      {"Period=2019-06-01,2019-06-02,2019-06-04", "2019-06-03", {}},
      {"Time=10:00~12:00", "2019-06-01 12:00", 0},
      {"Time=10:00~12:00", "2019-06-01 12:00:01", {}},
      {"Time=22:00~02:00", "2019-06-01 23:00", {}},
      {"Time=23:00,00:00", "2019-06-01 23:30", 90},
      {allDay, "2019-06-01 10:00", 24 * 60},
      {"Day=Sat,Sun\r\nTime=20:00~22:00", "2019-06-01 21:15", 45},
      {"ConditionClear=1d 12h", "2019-06-02", 12 * 60},
      {"ConditionClear=1d", "2019-06-02 00:01", {}},
      {"ConditionClear=d", "2019-06-01 00:01", {}},
  };
  for (const auto& [text, now, minutes] : cases) EXPECT_EQ(MinutesLeft(text, now), minutes) << text << " at " << now;
}

TEST_F(ExposureRuleTest, AConditionThatOutlastsTheCalendarLastsToItsEnd) {
  UserManager::Instance().UpdateHotdealSchedule(
      HotdealScedule{.scheduleID = 7, .createDateTime = DateTime(2019, 6, 1)});
  // Ten million days are over 27,000 years, so the end is held at the largest date.
  EXPECT_EQ(MinutesLeft("ConditionClear=10000000d", "2019-06-02"),
            (DateTime::MaxValue() - DateTime(2019, 6, 2)).TotalMinutes());
  EXPECT_EQ(MinutesLeft("ConditionClear=10000000d 10000000d", "2019-06-02"), std::nullopt);  // too long to read
}

TEST_F(ExposureRuleTest, ABadLineIsLoggedAndDropped) {
  ExpectError("PeriodRuleData Start Parse Error : 2019-13-45");
  ExpectError("TimeRuleData Parse Error : noon");
  ExpectError("DayRuleData : Mon~Tue~Wed");
  // The whole Time line goes, its good 10:00 included, or 23:00 would be outside it. Day=Sat alone
  // remains, with 60 minutes until midnight.
  EXPECT_EQ(MinutesLeft("Period=2019-13-45~2019-06-30\nTime=10:00,noon\nDay=Mon~Tue~Wed\nDay=Sat", "2019-06-01 23:00"),
            60);
}

TEST_F(ExposureRuleTest, AKeyKeepsItsFirstTextAndIsReadOnTheCallersClock) {
  Clock::SetVirtual(DateTime(2019, 5, 31, 20, 0, 0, DateTimeKind::Utc));
  Clock::SetUtcOffset(TimeSpan(9, 0, 0));
  // Friday 20:00 UTC is Saturday 05:00 at nine hours' offset, so Day=Sat holds on the local clock
  // that false selects.
  EXPECT_TRUE(ExposureRule::Instance().IsActivated("key", "Day=Sat", false));
  // A fresh "." would be active; the false shows that Day=Sat is still kept and is now read in
  // UTC, where it is Friday.
  EXPECT_FALSE(ExposureRule::Instance().IsActivated("key", ".", true));
}

}  // namespace
