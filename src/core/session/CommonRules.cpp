/*
 * Chooses the turn clock's warning values by the current game mode, and the privacy popup's
 * version by country, afresh at each call.
 */
#include "core/session/CommonRules.h"

#include "base/Text.h"
#include "core/CommonDefines.h"
#include "core/ConfigValues.h"
#include "core/GlobalData.h"
#include "core/tables/TableManager.h"

namespace CommonDefines {
namespace {

bool IsRush() { return GlobalData::Instance().game_mode == GameMode::PvP_ShootingRace; }

}  // namespace

float GetTimeoutWarningTime() { return IsRush() ? TIMEOUT_WARNING_RUSH_TIME : TIMEOUT_WARNING_TIME; }

float GetTimeoutWarningDeepRate() { return IsRush() ? TIMEOUT_WARNING_RSUH_DEEP_RATE : TIMEOUT_WARNING_DEEP_RATE; }

// A version text that is no number also gives 0, and 0 keeps ShouldAskConsent from asking.
int ShowPolicy() {
  if (!ConfigValues::CoversLocalCountry("PrivacyPolicyPopupCountries")) return 0;
  return Text::TryParse<int>(TableManager::GetConfigValue<std::string>("PrivacyPolicyPopupVersion")).value_or(0);
}

}  // namespace CommonDefines
