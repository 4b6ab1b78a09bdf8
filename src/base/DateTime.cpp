#include "base/DateTime.h"

#include <chrono>
#include <stdexcept>

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Text.h"
#include "base/TimePattern.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t kFileTimeEpoch =
    (chrono::sys_days(chrono::year(1601) / 1 / 1) - kFirstDay).count() * TimeSpan::kTicksPerDay;

chrono::sys_days DayOf(int64_t ticks) { return kFirstDay + chrono::days(ticks / TimeSpan::kTicksPerDay); }

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
  const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
  if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31)) return std::nullopt;
  if (!within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!date.ok()) return std::nullopt;
  return TimeSpan(static_cast<int>((chrono::sys_days(date) - kFirstDay).count()), hour, minute, second).Ticks();
}

// Reads a text from the left and remembers whether anything was amiss.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : m_rest(text) {}

  bool Accept(std::string_view oneOf) {
    if (m_rest.empty() || oneOf.find(m_rest.front()) == std::string_view::npos) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  std::string_view Digits() {
    const std::string_view digits = m_rest.substr(0, m_rest.find_first_not_of("0123456789"));
    m_rest.remove_prefix(digits.size());
    m_hasFailed |= digits.empty();
    return digits;
  }

  int Number() {
    const std::optional<int16_t> number = Text::TryParse<int16_t>(Digits());
    m_hasFailed |= !number;
    return number.value_or(0);
  }

  int NumberAfter(std::string_view oneOf) {
    m_hasFailed |= !Accept(oneOf);
    return Number();
  }

  bool HasReadAll() const { return !m_hasFailed && m_rest.empty(); }

 private:
  std::string_view m_rest;
  bool m_hasFailed = false;
};

int ReadFractionTicks(Scanner& scanner) {
  if (!scanner.Accept(".")) return 0;
  std::string digits(scanner.Digits());
  digits.resize(7, '0');
  return Text::Parse<int>(digits);
}

std::optional<TimeSpan> ReadZone(Scanner& scanner) {
  if (scanner.Accept("Z")) return TimeSpan();
  const bool isBehind = scanner.Accept("-");
  if (!isBehind && !scanner.Accept("+")) return std::nullopt;
  const int hours = scanner.Number();
  const TimeSpan offset(hours, scanner.NumberAfter(":"), 0);
  return isBehind ? -offset : offset;
}

std::string ZoneText(const DateTime& time) {
  if (time.Kind() != DateTimeKind::Local) return time.Kind() == DateTimeKind::Utc ? "Z" : "";
  const TimeSpan offset = time - time.ToUniversalTime();
  return offset.ToString(offset < TimeSpan() ? "-hh:mm" : "+hh:mm");
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : m_kind(kind) {
  const std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
  if (!ticks) {
    throw std::out_of_range(
        Format("There is no {0}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", year, month, day, hour, minute, second));
  }
  m_ticks = *ticks;
}

DateTime DateTime::FromFileTimeUtc(int64_t fileTime) {
  if (fileTime < 0 || fileTime > MaxValue().Ticks() - kFileTimeEpoch) {
    throw std::out_of_range(Format("{0} is not a file time", fileTime));
  }
  return DateTime(kFileTimeEpoch + fileTime, DateTimeKind::Utc);
}

DateTime DateTime::Parse(std::string_view text) {
  if (const std::optional<DateTime> time = TryParse(text)) return *time;
  throw std::invalid_argument(Format("\"{0}\" is not a date", text));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  Scanner scanner(Text::Trim(text));
  const int year = scanner.Number();
  const int month = scanner.NumberAfter("-/");
  const int day = scanner.NumberAfter("-/");
  const bool hasTime = scanner.Accept(" T");
  const int hour = hasTime ? scanner.Number() : 0;
  const int minute = hasTime ? scanner.NumberAfter(":") : 0;
  const int second = hasTime && scanner.Accept(":") ? scanner.Number() : 0;
  const int fraction = hasTime ? ReadFractionTicks(scanner) : 0;
  const std::optional<TimeSpan> zone = ReadZone(scanner);

  const std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
  if (!ticks || !scanner.HasReadAll()) return std::nullopt;
  return zone ? DateTime(*ticks + fraction, DateTimeKind::Utc) - *zone : DateTime(*ticks + fraction);
}

int DateTime::Year() const { return int{chrono::year_month_day(DayOf(m_ticks)).year()}; }
int DateTime::Month() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(m_ticks)).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{chrono::year_month_day(DayOf(m_ticks)).day()}); }
int DateTime::DayOfYear() const { return (*this - DateTime(Year(), 1, 1)).Days() + 1; }

DayOfWeek DateTime::DayOfWeek() const { return static_cast<::DayOfWeek>(chrono::weekday(DayOf(m_ticks)).c_encoding()); }

DateTime DateTime::ToUniversalTime() const {
  if (m_kind == DateTimeKind::Utc) return *this;
  // The offset belongs to the UTC moment, which is not known yet: near a change of summer time it takes two tries.
  const DateTime reading = WithKind(DateTimeKind::Utc);
  return reading - Clock::UtcOffset(reading - Clock::UtcOffset(reading));
}

DateTime DateTime::ToLocalTime() const {
  if (m_kind == DateTimeKind::Local) return *this;
  return WithKind(DateTimeKind::Local) + Clock::UtcOffset(*this);
}

int64_t DateTime::ToFileTimeUtc() const {
  return (m_kind == DateTimeKind::Local ? ToUniversalTime().Ticks() : m_ticks) - kFileTimeEpoch;
}

std::string DateTime::ToString(std::string_view pattern) const {
  const TimePattern parts{Year(), Month(), Day(), TimeOfDay(), true};
  if (pattern.empty()) return parts.Fill("yyyy-MM-dd HH:mm:ss");
  if (pattern == "d") return parts.Fill("yyyy-MM-dd");
  if (pattern == "o" || pattern == "O") return parts.Fill("yyyy-MM-ddTHH:mm:ss.fffffff") + ZoneText(*this);
  return parts.Fill(pattern);
}
