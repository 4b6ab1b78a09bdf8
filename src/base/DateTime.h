#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/TimeSpan.h"

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A reading of a calendar and a clock, in ticks since 0001-01-01. The present comes from base/Clock.h.
// Comparing and subtracting look at the ticks only, never at the kind.
class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : m_ticks(ticks), m_kind(kind) {}
  // Throws std::out_of_range for a date or a time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return {}; }
  static constexpr DateTime MaxValue() { return DateTime(3'155'378'975'999'999'999); }
  static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000, DateTimeKind::Utc); }

  // A file time counts UTC ticks since 1601-01-01. Throw std::out_of_range for one outside the calendar.
  static DateTime FromFileTimeUtc(int64_t fileTime);
  static DateTime FromFileTime(int64_t fileTime) { return FromFileTimeUtc(fileTime).ToLocalTime(); }

  // Reads "yyyy-MM-dd", then optionally " HH:mm[:ss[.fffffff]]" (or "T..."), then optionally "Z" or "+hh:mm".
  // A text with a zone gives UTC, one without gives no kind. Parse throws std::invalid_argument.
  static DateTime Parse(std::string_view text);
  static std::optional<DateTime> TryParse(std::string_view text);

  constexpr int64_t Ticks() const { return m_ticks; }
  constexpr DateTimeKind Kind() const { return m_kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  ::DayOfWeek DayOfWeek() const;
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::kTicksPerDay); }
  constexpr DateTime Date() const { return *this - TimeOfDay(); }

  constexpr DateTime AddTicks(int64_t ticks) const { return DateTime(m_ticks + ticks, m_kind); }
  DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

  // A time without a kind counts as local for ToUniversalTime and ToFileTime, and as UTC for the other two.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  int64_t ToFileTime() const { return ToUniversalTime().ToFileTimeUtc(); }
  int64_t ToFileTimeUtc() const;
  constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }

  // "yyyy-MM-dd HH:mm:ss" without a pattern. "d" is "yyyy-MM-dd", "o" the ISO 8601 form with seven decimals and the
  // zone; any other pattern is made of the letters y, M, d, H, h, m, s and f.
  std::string ToString(std::string_view pattern = {}) const;

  constexpr bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
  constexpr std::strong_ordering operator<=>(const DateTime& other) const { return m_ticks <=> other.m_ticks; }
  constexpr DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  constexpr DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  int64_t m_ticks = 0;
  DateTimeKind m_kind = DateTimeKind::Unspecified;
};
