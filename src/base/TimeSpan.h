/*
 * Stores a length of time as one signed 64-bit count of ticks and does all else by arithmetic on
 * it. Constructors and the From functions turn units into ticks; the accessors turn ticks back
 * into parts or totals. The From functions check their range, while the constructors and operators
 * rely on results that fit into 64 bits.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// A signed length of time, in ticks of 100 nanoseconds.
class TimeSpan {
 public:
  // Each larger unit builds on the one before, in 64 bits, as a day has 864,000,000,000 ticks.
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  // Explicit, so that a bare number is not taken for a span by accident.
  constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
  // The parts may exceed their usual ranges or be negative, as they are simply added up: 90
  // minutes equal 1 hour and 30 minutes.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds)
      : m_ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

  // These round to the nearest tick and throw std::out_of_range for what does not fit.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr int64_t Ticks() const { return m_ticks; }

  // The parts of "d.hh:mm:ss.fff"; each has the sign of the span.
  constexpr int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
  // Full days are taken off: 26 hours give 2 here and 1 in Days(). Division cuts towards zero, so
  // minus 90 minutes give -1 hour and -30 minutes.
  constexpr int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
  // Cut, not rounded: 1.2345 seconds give 234.
  constexpr int Milliseconds() const { return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000); }

  // The totals express the whole span in one unit, with its fraction: 90 minutes are 1.5 in
  // TotalHours() but 1 in Hours(). Beyond 2^53 ticks, about 28 years, the conversion to double may
  // round.
  constexpr double TotalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }

  // "[-][d.]hh:mm:ss[.fffffff]", or by a pattern of the letters d, h, m, s and f, such as "mm:ss".
  std::string ToString(std::string_view pattern = {}) const;

  // Supplies == as well. Spans compare by ticks, so 60 seconds equal 1 minute.
  constexpr auto operator<=>(const TimeSpan&) const = default;
  // The lowest 64-bit value has no positive counterpart and must not be negated.
  constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  int64_t m_ticks = 0;
};
