/*
 * Turns the value of one rule line into an object that can say whether it holds at a moment and
 * how long it will go on holding. Parse picks the reader for the kind; the readers split the value
 * into a range or a list, convert the parts, and log and give up on a malformed range. The period,
 * day and time rules then work on those values alone, while the condition rule also looks up a
 * schedule in UserManager by the id in the key. The remaining times assume that the rule is active
 * at the moment given.
 */
#include "economy/schedule/RuleData.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/Text.h"
#include "core/Debug.h"
#include "core/DurationText.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"

namespace {

constexpr TimeSpan kHour(1, 0, 0);
constexpr TimeSpan kDay(24, 0, 0);
constexpr int kDaysInWeek = 7;
constexpr int kHoursInDay = 24;

// A rule's value: "first~last", or a list with commas.
template <class T>
struct Values {
  // When true, items holds exactly two entries, first and last. The readers ensure this, and the
  // rules index both without checking again.
  bool isRange = false;
  std::vector<T> items = {};
};

// What a kind of rule logs for each way in which its value can be wrong.
struct Complaints {
  const char* badRange;
  const char* badStart = "";
  const char* badEnd = "";
  const char* badItem = "";
};

std::optional<Values<std::string>> SplitValue(std::string_view value, const Complaints& complaints) {
  const bool isRange = Text::Contains(value, "~");
  Values<std::string> parts{isRange, Text::Split(value, isRange ? '~' : ',')};
  // A list may have any number of parts, but a range needs two: "a~b" passes, "a~b~c" is logged
  // and refused.
  if (!isRange || parts.items.size() == 2) return parts;
  Debug::LogError(complaints.badRange + std::string(value));
  return std::nullopt;
}

template <class T>
std::optional<Values<T>> ReadAll(std::string_view value, std::optional<T> (*read)(std::string_view),
                                 const Complaints& complaints) {
  const auto parts = SplitValue(value, complaints);
  if (!parts) return std::nullopt;
  Values<T> values{parts->isRange};
  for (const std::string& part : parts->items) {
    const std::optional<T> item = read(part);
    if (!item) {
      // Nothing read so far means that the first part failed, so the start is to blame; otherwise
      // it is the end.
      const char* ofRange = values.items.empty() ? complaints.badStart : complaints.badEnd;
      Debug::LogError((values.isRange ? ofRange : complaints.badItem) + part);
      return std::nullopt;
    }
    values.items.push_back(*item);
  }
  return values;
}

std::optional<DateTime> ReadDate(std::string_view text) { return DateTime::TryParse(Text::Trim(text)); }

std::optional<TimeSpan> ReadTimeOfDay(std::string_view text) {
  text = Text::Trim(text);
  // A colon at index 1 means a one-digit hour, which gets a leading zero: "9:30" is read as
  // "2000-01-01 09:30". The date is only a carrier, since just the time of day is kept.
  const std::string padding = text.find(':') == 1 ? "0" : "";
  std::optional<DateTime> time = DateTime::TryParse("2000-01-01 " + padding + std::string(text));
  if (!time) time = DateTime::TryParse(text);
  // The check for empty text is needed because the carrier date could parse by itself and pass as
  // midnight.
  return time && !text.empty() ? std::optional(time->TimeOfDay()) : std::nullopt;
}

std::optional<Values<int>> ReadWeekdays(std::string_view value) {
  constexpr std::array kNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  constexpr Complaints kComplaints{"DayRuleData : "};
  const auto parts = SplitValue(value, kComplaints);
  if (!parts) return std::nullopt;
  Values<int> days{parts->isRange};
  for (const std::string& token : parts->items) {
    // The token has to be a part of the full English name, so "Fri" finds "Friday" at index 5. The
    // first match from Sunday on wins.
    const auto name = std::ranges::find_if(kNames, [&](const char* day) { return Text::Contains(day, token); });
    if (name != kNames.end()) days.items.push_back(static_cast<int>(name - kNames.begin()));
  }
  // Names that match nothing are skipped in a list, but a range must still have both its ends.
  if (!days.isRange || days.items.size() == 2) return days;
  Debug::LogError(kComplaints.badRange + std::string(value));
  return std::nullopt;
}

class PeriodRuleData final : public RuleData {
 public:
  explicit PeriodRuleData(Values<DateTime> dates) : m_dates(std::move(dates)) {}

  bool IsActivated(DateTime now, std::string_view) const override {
    // Compares whole dates, so the last day of a range counts in full.
    const DateTime today = now.Date();
    return m_dates.isRange ? m_dates.items[0] <= today && today <= m_dates.items[1] : IsListed(today);
  }

  TimeSpan GetRemainTime(DateTime now, std::string_view) const override {
    // The range ends at the midnight after its last day: with an end of 2019-06-30 and a time of
    // 18:00 on that day, six hours remain.
    if (m_dates.isRange) return m_dates.items[1] + kDay - now;
    // Listed days that follow each other form one window. With the 1st, 2nd and 4th listed, the
    // 1st at 10:00 counts down to midnight at the start of the 3rd, 38 hours away.
    DateTime end = now.Date() + kDay;
    while (IsListed(end)) end += kDay;
    return end - now;
  }

 private:
  bool IsListed(DateTime day) const { return std::ranges::count(m_dates.items, day) > 0; }

  Values<DateTime> m_dates;
};

class DayRuleData final : public RuleData {
 public:
  explicit DayRuleData(Values<int> days) : m_days(std::move(days)) {}

  bool IsActivated(DateTime now, std::string_view) const override {
    if (!m_days.isRange) return IsListed(now);
    // Measures both distances from the first day, so a range may cross the weekend. For Fri~Mon (5
    // to 1) the length is 3; Sunday lies 2 days in and holds, Wednesday lies 5 days in and does
    // not.
    return DaysBetween(m_days.items[0], Weekday(now)) <= DaysBetween(m_days.items[0], m_days.items[1]);
  }

  TimeSpan GetRemainTime(DateTime now, std::string_view) const override {
    // The added day carries the end to the midnight after the last day: on Saturday in Fri~Mon, 2
    // + 1 days lead to the start of Tuesday.
    if (m_days.isRange) return now.Date().AddDays(DaysBetween(Weekday(now), m_days.items[1]) + 1) - now;
    // Counts on through adjoining listed days. The limit of a week ends the loop when all seven
    // are listed.
    int days = 1;
    while (days < kDaysInWeek && IsListed(now.AddDays(days))) ++days;
    return now.Date().AddDays(days) - now;
  }

 private:
  static int Weekday(DateTime time) { return static_cast<int>(time.DayOfWeek()); }
  // Forwards, past Saturday if need be.
  static int DaysBetween(int from, int to) { return (to - from + kDaysInWeek) % kDaysInWeek; }
  bool IsListed(DateTime day) const { return std::ranges::count(m_days.items, Weekday(day)) > 0; }

  Values<int> m_days;
};

// A range does not wrap past midnight. In a list, each entry stands for its whole hour.
class TimeRuleData final : public RuleData {
 public:
  explicit TimeRuleData(Values<TimeSpan> times) : m_times(std::move(times)) {}

  bool IsActivated(DateTime now, std::string_view) const override {
    if (!m_times.isRange) return EntryOfHour(now.Hour()).has_value();
    return m_times.items[0] <= now.TimeOfDay() && now.TimeOfDay() <= m_times.items[1];
  }

  TimeSpan GetRemainTime(DateTime now, std::string_view) const override {
    if (m_times.isRange) return m_times.items[1] - now.TimeOfDay();
    // Starts from the entry of the current hour and adds an hour for it and for each listed hour
    // directly after it. With 10:00 and 11:00 listed, 10:20 counts to 12:00, which leaves 1h 40m.
    // The hour wraps, so 23:00 joins 00:00, and the bound stops a list that covers the whole day.
    TimeSpan end = EntryOfHour(now.Hour()).value_or(now.TimeOfDay());
    for (int ahead = 0; ahead < kHoursInDay && EntryOfHour((now.Hour() + ahead) % kHoursInDay); ++ahead) end += kHour;
    return end - now.TimeOfDay();
  }

 private:
  std::optional<TimeSpan> EntryOfHour(int hour) const {
    // Matches on the hour alone, so an entry of 10:00 also covers 10:59.
    const auto entry = std::ranges::find(m_times.items, hour, &TimeSpan::Hours);
    return entry == m_times.items.end() ? std::nullopt : std::optional(*entry);
  }

  Values<TimeSpan> m_times;
};

// Lasts for a while after the server gave the player the hot-deal schedule whose id ends the key.
class ConditionClearRuleData final : public RuleData {
 public:
  explicit ConditionClearRuleData(std::string_view duration) {
    try {
      // Unlike the other kinds, a duration that throws here still leaves a rule, with m_ts at its
      // default.
      m_ts = StaticUtil::StringToTimeSpan(duration);
    } catch (const std::exception&) {
      Debug::LogWarning("ConditionClearRuleData Parse Error : " + std::string(duration));
    }
  }

  bool IsActivated(DateTime now, std::string_view key) const override {
    const std::optional<DateTime> end = End(key);
    return end && *end >= now;
  }

  TimeSpan GetRemainTime(DateTime now, std::string_view key) const override { return End(key).value_or(now) - now; }

 private:
  std::optional<DateTime> End(std::string_view key) const {
    // The text after the last underscore is the id: a key ending in "_12" asks for schedule 12.
    // Without a number there, or without such a schedule, there is no end and the rule is not
    // active.
    const std::optional<int> id = Text::TryParse<int>(Text::Split(key, '_').back());
    const auto schedule = id ? UserManager::Instance().GetHotdealSchedule(*id) : std::nullopt;
    if (!schedule) return std::nullopt;
    // A span that reaches past the calendar lasts to its end.
    const DateTime start = schedule->createDateTime;
    // Compares the span with the room left before the maximum, because adding first could
    // overflow.
    return m_ts > DateTime::MaxValue() - start ? DateTime::MaxValue() : start + m_ts;
  }

  TimeSpan m_ts;
};

// Passes a failed read on as null, so the rule constructors only ever see values that were read.
template <class Rule>
std::unique_ptr<RuleData> MakeRule(auto values) {
  return values ? std::make_unique<Rule>(std::move(*values)) : nullptr;
}

}  // namespace

std::unique_ptr<RuleData> RuleData::Parse(ExposureContraint kind, std::string_view value) {
  constexpr Complaints kPeriod{" PeriodRuleData: ", "PeriodRuleData Start Parse Error : ",
                               "PeriodRuleData End Parse Error : ", "PeriodRuleData Parse Error : "};
  constexpr const char* kBadTime = "TimeRuleData Parse Error : ";
  constexpr Complaints kTime{"TimeRuleData : ", kBadTime, kBadTime, kBadTime};

  switch (kind) {
    case ExposureContraint::Period: return MakeRule<PeriodRuleData>(ReadAll(value, &ReadDate, kPeriod));
    case ExposureContraint::Day: return MakeRule<DayRuleData>(ReadWeekdays(value));
    case ExposureContraint::Time: return MakeRule<TimeRuleData>(ReadAll(value, &ReadTimeOfDay, kTime));
    case ExposureContraint::ConditionClear: return std::make_unique<ConditionClearRuleData>(value);
    // Max is no rule, but a loop over the enum's values may still ask for it.
    default: return nullptr;
  }
}
