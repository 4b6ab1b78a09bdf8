// How GlobalData writes times, amounts and item effects.
#include "base/Format.h"
#include "core/GlobalData.h"
#include "engine/widgets/Localization.h"

namespace {

constexpr char kSeasonOverTerm[] = "PrepareNewRankingSeason";
constexpr char kDealOverTerm[] = "Ingame_TimeOut";

// The effect values at which a scope magnifies once and a bow aims at its plain pace.
constexpr float kPlainZoomValue = 5000;
constexpr float kPlainAimSeconds = 1.5f;

// Starts at the largest unit above zero and writes all the smaller ones, zeros included: a day and
// five seconds give "1d 0h 0min 5s".
std::string AllUnits(TimeSpan span, std::string_view overTerm) {
  if (span.Days() > 0)
    return Format("{0}d {1}h {2}min {3}s", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
  if (span.Hours() > 0) return Format("{0}h {1}min {2}s", span.Hours(), span.Minutes(), span.Seconds());
  if (span.Minutes() > 0) return Format("{0}min {1}s", span.Minutes(), span.Seconds());
  // Tests ticks, not seconds, so the last half second still reads "0s" and the closing text waits
  // for the real end.
  if (span.Ticks() > 0) return Format("{0}s", span.Seconds());
  return Localization::Get(overTerm);
}

// Drops whatever is below the second unit: 1d 2h 59min gives "1d 2h". It has no text for a
// finished span, so callers test for that first.
std::string TwoUnits(TimeSpan span) {
  if (span.Days() > 0) return Format("{0}d {1}h", span.Days(), span.Hours());
  if (span.Hours() > 0) return Format("{0}h {1}min", span.Hours(), span.Minutes());
  return Format("{0}min {1}s", span.Minutes(), span.Seconds());
}

}  // namespace

std::string GlobalData::GetEndinTime(TimeSpan span) {
  return span.Ticks() > 0 ? TwoUnits(span) : Localization::Get(kSeasonOverTerm);
}

std::string GlobalData::GetChallengeRecordTime(TimeSpan span) { return AllUnits(span, kSeasonOverTerm); }

std::string GlobalData::GetHotDealRecordTime(TimeSpan span) { return AllUnits(span, kDealOverTerm); }

std::string GlobalData::GetHotDealRecordTimeShort(TimeSpan span) {
  // Below a minute the long form takes over, giving "45s" instead of "0min 45s", and the closing
  // text once time is up.
  return span.Ticks() >= TimeSpan::kTicksPerMinute ? TwoUnits(span) : GetHotDealRecordTime(span);
}

std::string GlobalData::GetRewardCenterTime(TimeSpan span) {
  // Hours come from the whole span, not from Hours(), so 26 hours show as 26 and not as 2.
  return Format("{0,2:D2}:{1,2:D2}:{2,2:D2}", span.Ticks() / TimeSpan::kTicksPerHour, span.Minutes(), span.Seconds());
}

std::string GlobalData::GetShortValue(std::int64_t value) {
  // Whole division cuts and never rounds up: 1,999,999 gives "1m" and 1,999 gives "1k".
  if (value >= 1'000'000) return Format("{0:#,0}m", value / 1'000'000);
  if (value >= 1000) return Format("{0:#,0}k", value / 1000);
  return Format("{0:#,0}", value);
}

std::string GlobalData::GetItemEffect(Enum_EffectType type, int value) {
  using enum Enum_EffectType;
  switch (type) {
    case ReduceWind: return Format("-{0}%", value);
    // A smaller value magnifies more: 2500 gives "x 2".
    case Zoom: return Format("x {0:0.##}", kPlainZoomValue / static_cast<float>(value));
    case WinnerBonus:
    case CheerUpBonus:
    case Power: return Format("+{0}%", value);
    // The value is a percentage of the plain pace: 150 gives 1.5 / 1.5, shown as "1s".
    case AimingSpeed: return Format("{0:0.##}s", kPlainAimSeconds / (static_cast<float>(value) / 100));
    case SlowMove: return Format("+{0}%", value * 2);
    default: return {};
  }
}
