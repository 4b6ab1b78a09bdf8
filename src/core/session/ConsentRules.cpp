// When GlobalData asks for consent to targeted ads. A rule whose configuration row is missing never asks.
#include "base/Preferences.h"
#include "core/ConfigValues.h"
#include "core/GlobalData.h"
#include "core/session/CommonRules.h"

namespace {

constexpr char kPromptCountKey[] = "privacy_policy_limit_count";
constexpr char kSessionCountKey[] = "privacy_policy_session_count";

}  // namespace

bool GlobalData::ShowTargerAdPopup() { return ShouldAskConsent("ConsentTargetedVideoAdOfferWallRemindInterval"); }

bool GlobalData::ShowTargerAdInterstitialPopup() {
  return ShouldAskConsent("ConsentTargetedInterstitialRemindInterval");
}

bool GlobalData::ShowTargetAdPopupSession() {
  const int interval = GetConfigValue("IncentiveTargetedAdAppearanceSession");
  const int earlierSessions = Preferences::GetInt(kSessionCountKey);
  Preferences::SetInt(kSessionCountKey, earlierSessions + 1);
  return earlierSessions != 0 && interval != 0 && earlierSessions % interval <= 0;
}

// Asks at the first chance of a session and then at every interval, until the limit for all sessions is reached.
bool GlobalData::ShouldAskConsent(std::string_view intervalKey) {
  if (privacy_policy == kConsentAccepted || CommonDefines::ShowPolicy() == 0) return false;
  if (!ConfigValues::CoversLocalCountry("ConsentTargetedAdCountries")) return false;
  const int shown = Preferences::GetInt(kPromptCountKey);
  if (shown >= GetConfigValue("IncentiveTargetedAdAppearanceLimit")) return false;

  const int chance = ++privacy_policy_not_now_count;
  const int interval = GetConfigValue(intervalKey);
  if (interval == 0 || (chance > 1 && chance % interval > 0)) return false;
  Preferences::SetInt(kPromptCountKey, shown + 1);
  return true;
}
