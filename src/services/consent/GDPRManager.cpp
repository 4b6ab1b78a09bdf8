/*
 * Answers from the device's country and language, and from three flags in the preferences. It
 * caches nothing, so each call reads the current values. IsRequireTermsAgree stays true until both
 * the policy and the notice flags are stored as 1.
 */
#include "services/consent/GDPRManager.h"

#include <algorithm>

#include "base/Preferences.h"
#include "base/Text.h"
#include "engine/input/Device.h"

namespace {

// Wider than the European Union: it also has GB, CH, NO, IS, LI, RU and TR. Keep the codes in
// capitals and without spaces, since only the device's code is converted before the comparison.
constexpr char kGdprCountries[] =
    "GR,NL,NO,DK,DE,LV,RO,LU,LT,LI,MT,BE,BG,SE,ES,SK,SI,IS,IE,EE,GB,AT,IT,CZ,HR,CY,PT,PL,FR,FI,HU,CH,RU,TR";

// The codes differ in form, such as "FR" beside "PT-PT" and "ZH-CN", so don't count on two
// letters.
constexpr std::pair<std::string_view, const char*> kLanguageCodes[] = {{"Arabic", "AR"},
                                                                       {"French", "FR"},
                                                                       {"German", "DE"},
                                                                       {"Indonesian", "ID"},
                                                                       {"Italian", "IT"},
                                                                       {"Japanese", "JA"},
                                                                       {"Korean", "KR"},
                                                                       {"Portuguese", "PT-PT"},
                                                                       {"Russian", "RU"},
                                                                       {"Spanish", "ES-ES"},
                                                                       {"Thai", "TH"},
                                                                       {"Turkish", "TR"},
                                                                       {"ChineseSimplified", "ZH-CN"},
                                                                       {"ChineseTraditional", "ZH-TW"}};

// Renaming a key loses the answers that devices have already stored under it.
constexpr char kUnder16Key[] = "Is16Under";
constexpr char kPolicyKey[] = "IsPrivacyPolicyAgree";
constexpr char kNoticeKey[] = "IsPrivacyNoticeAgree";

}  // namespace

// An unknown country counts as "US", which is not in the list above, so IsGDPRCountry is then
// false.
std::string GDPRManager::GetCountryCode() {
  const std::string& country = Device::Current().country;
  return country.empty() ? "US" : country;
}

std::string GDPRManager::GetLanguageCode() {
  for (const auto& [language, code] : kLanguageCodes) {
    if (language == Device::Current().language) return code;
  }
  // Covers English itself and every language that the table lacks.
  return "EN";
}

bool GDPRManager::IsGDPRCountry() {
  // Whole codes are compared, so "de" becomes "DE" and matches, while a part of a code can't.
  return std::ranges::count(Text::Split(kGdprCountries, ','), Text::ToUpper(GetCountryCode())) > 0;
}

// Only a stored 1 means yes; the setters turn true into 1 and false into 0.
bool GDPRManager::Is16Under() { return Preferences::GetInt(kUnder16Key) == 1; }
void GDPRManager::SetIs16Under(bool value) { Preferences::SetInt(kUnder16Key, value); }
bool GDPRManager::IsPrivacyPolicyAgree() { return Preferences::GetInt(kPolicyKey) == 1; }
void GDPRManager::SetIsPrivacyPolicyAgree(bool value) { Preferences::SetInt(kPolicyKey, value); }
bool GDPRManager::IsPrivacyNoticeAgree() { return Preferences::GetInt(kNoticeKey) == 1; }
void GDPRManager::SetIsPrivacyNoticeAgree(bool value) { Preferences::SetInt(kNoticeKey, value); }
