/*
 * Checks calendar arithmetic, parsing and formatting, durations, and the clock with its time
 * zones. The clock tests change state of the whole process, so they work inside a TemporaryHome
 * and check or renew that state at the end.
 */
#include "base/DateTime.h"

#include <gtest/gtest.h>

#include <ctime>

#include "base/Clock.h"
#include "support/base/TemporaryHome.h"

TEST(DateTime, KnowsTheCalendar) {
  EXPECT_EQ(DateTime(1970, 1, 1), DateTime::UnixEpoch());
  // File time counts ticks of 100 nanoseconds from the start of 1601, as the next check shows.
  EXPECT_EQ(DateTime::UnixEpoch().ToFileTimeUtc(), 116'444'736'000'000'000);
  EXPECT_EQ(DateTime::FromFileTimeUtc(0).ToString(), "1601-01-01 00:00:00");
  EXPECT_EQ(DateTime::MaxValue().ToString("o"), "9999-12-31T23:59:59.9999999");

  const DateTime leapDay = DateTime(2024, 2, 28, 23, 30).AddHours(1);
  // 23:30 plus one hour is half past midnight, which the 12-hour "hh" writes as 12:30; "M" and "d"
  // add no leading zeros.
  EXPECT_EQ(leapDay.ToString("yy/M/d hh:mm"), "24/2/29 12:30");
  EXPECT_EQ(leapDay.DayOfWeek(), DayOfWeek::Thursday);
  // 31 days of January plus 29.
  EXPECT_EQ(leapDay.DayOfYear(), 60);
  EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));

  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  // That many ticks would lie far beyond the year 9999.
  EXPECT_THROW(DateTime::FromFileTimeUtc(INT64_MAX), std::out_of_range);
}

TEST(DateTime, ParsesIsoText) {
  // Text without a zone stays without one. An offset is converted to UTC: 23:00 at -01:30 is 00:30
  // the next day.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-20", "2026-12-20T00:00:00.0000000"},
      {" 2026/1/2 3:04 ", "2026-01-02T03:04:00.0000000"},
      {"2026-12-20T06:42:18.1234567Z", "2026-12-20T06:42:18.1234567Z"},
      {"2026-12-31T23:00:00.5-01:30", "2027-01-01T00:30:00.5000000Z"},
  };
  for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).ToString("o"), iso);
  // Beyond impossible dates, this refuses 24:00, an hour without minutes and trailing characters.
  for (const char* text : {"", "2026-13-01", "2026-02-30", "2026-01-01 24:00", "2026-01-01 10", "2026-01-01x"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST(TimeSpan, SplitsIntoPartsAndKeepsEveryTick) {
  EXPECT_EQ(TimeSpan(1, 2, 3, 4).ToString(), "1.02:03:04");
  // The sign applies to the whole: minus one minute and 1.5 seconds.
  EXPECT_EQ(TimeSpan::FromSeconds(-61.5).ToString(), "-00:01:01.5000000");
  EXPECT_EQ(TimeSpan::FromMinutes(75).ToString("h\\hmm"), "1h15");
  // There are 10,000,000 ticks to a second.
  EXPECT_EQ(TimeSpan::FromSeconds(63'900'000'001).Ticks(), 639'000'000'010'000'000);
  EXPECT_THROW(TimeSpan::FromDays(NAN), std::out_of_range);
}

TEST(Clock, AVirtualClockMovesOnlyWhenToldAndEndsWithTheRun) {
  TemporaryHome home;
  Clock::SetVirtual(DateTime(2030, 1, 1, 22));
  Clock::SetUtcOffset(TimeSpan(5, 30, 0));
  Clock::Advance(TimeSpan(0, 0, 1));
  // 22:00:01 UTC plus 5:30 falls on the next day.
  EXPECT_EQ(Clock::Now().ToString("o"), "2030-01-02T03:30:01.0000000+05:30");
  EXPECT_EQ(Clock::Now().ToFileTime(), Clock::UtcNow().ToFileTime());
  // A time without a zone is taken as local, so 06:00 becomes 00:30 UTC.
  EXPECT_EQ(DateTime(2030, 1, 1, 6).ToUniversalTime(), DateTime(2030, 1, 1, 0, 30));

  home.Restart();
  // After the restart the real clock must be back; ten minutes of tolerance allow for a slow run.
  EXPECT_NEAR((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds(), std::time(nullptr), 600);
}

TEST(Clock, FollowsTheSystemZoneThroughSummerTime) {
  {
    TemporaryHome home;
    // One hour ahead of UTC in winter and two in summer, changing on the last Sundays of March and
    // October.
    home.SetVariable("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    // Makes the C library read the changed variable.
    tzset();
    EXPECT_EQ(DateTime(2026, 3, 29, 1, 30).ToUniversalTime(), DateTime(2026, 3, 29, 0, 30));
    // The clocks jump from 2:00 to 3:00 that night, so 1:30 and 3:30 are only one hour apart in
    // UTC.
    EXPECT_EQ(DateTime(2026, 3, 29, 3, 30).ToUniversalTime(), DateTime(2026, 3, 29, 1, 30));
  }
  // Runs after the block has destroyed `home`, so the zone is read again without its influence on
  // later tests.
  tzset();
}
