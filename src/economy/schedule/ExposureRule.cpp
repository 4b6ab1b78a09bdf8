/*
 * Parses rule texts into lists kept by key, and answers whether all rules of a key hold and for
 * how much longer. Each question takes one clock reading, UTC or local as the caller asks, and
 * puts it to every rule. Asking by key alone needs an earlier LoadData.
 */
#include "economy/schedule/ExposureRule.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Text.h"

namespace {

DateTime Now(bool useUtc) { return useUtc ? Clock::UtcNow() : Clock::Now(); }

// An empty list holds, so a key whose text gave no rules is active.
bool AllHold(const ExposureRule::Rules& rules, DateTime now, std::string_view key) {
  return std::ranges::all_of(rules, [&](const auto& rule) { return rule->IsActivated(now, key); });
}

}  // namespace

ExposureRule::Rules ExposureRule::ParseData(std::string_view data) {
  Rules rules;
  for (const std::string& line : Text::Split(Text::Replace(data, "\r\n", "\n"), '\n')) {
    const size_t equals = line.find('=');
    const std::string value = equals == std::string::npos ? line : line.substr(equals + 1);
    for (const ExposureContraint kind : EnumValues<ExposureContraint>()) {
      // The keyword may stand anywhere in the line; a kind for which Parse returns null adds no
      // rule.
      if (!Text::Contains(line, EnumName(kind))) continue;
      if (auto rule = RuleData::Parse(kind, value)) rules.push_back(std::move(rule));
    }
  }
  return rules;
}

void ExposureRule::LoadData(const std::string& key, std::string_view data) {
  if (!m_dicRules.contains(key)) m_dicRules[key] = ParseData(data);
}

bool ExposureRule::IsActivated(const std::string& key, bool useUtc) const {
  const auto held = m_dicRules.find(key);
  return held != m_dicRules.end() && AllHold(held->second, Now(useUtc), key);
}

bool ExposureRule::IsActivated(const std::string& key, std::string_view data, bool useUtc) {
  LoadData(key, data);
  return IsActivated(key, useUtc);
}

TimeSpan ExposureRule::GetRemainTime(const std::string& key, bool useUtc) const {
  const DateTime now = Now(useUtc);
  const auto held = m_dicRules.find(key);
  if (held == m_dicRules.end() || !AllHold(held->second, now, key)) return {};

  // Zero means no time taken yet. With three days left of one rule and two hours of another, the
  // result is two hours.
  TimeSpan best;
  for (const auto& rule : held->second) {
    const TimeSpan remaining = rule->GetRemainTime(now, key);
    if (best == TimeSpan() || remaining < best) best = remaining;
  }
  return best;
}
