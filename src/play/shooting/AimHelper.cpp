/*
 * Loads both aim tunings from JSON in the preference store, using a tuning's own defaults when its
 * text is absent or damaged.
 */
#include "play/shooting/AimHelper.h"

#include "base/JsonMapping.h"
#include "base/Preferences.h"
#include "core/Debug.h"
#include "core/tables/CellText.h"

namespace {

AimData Read(std::string_view key, const AimData& defaults) {
  // The fallback string marks a missing key, which gives the defaults without a warning.
  const std::string text = Preferences::GetString(key, CommonDefines::NULL_DOC_STRING);
  if (text == CommonDefines::NULL_DOC_STRING) return defaults;
  try {
    return FromJson<AimData>(Json::Parse(text));
  } catch (const JsonError& error) {
    Debug::LogWarning(Format("The stored tuning \"{0}\" is damaged: {1}", key, error.what()));
    return defaults;
  }
}

}  // namespace

void AimHelper::Load() {
  aimTypeOrg = Read(KEY, {});
  aimTypeNew = Read(KEY_NEW, AimData::Direct());
  // Saving at once writes the defaults over missing or damaged entries.
  Save();
}

void AimHelper::Save() const {
  Preferences::SetString(KEY, ToJson(aimTypeOrg).ToString());
  Preferences::SetString(KEY_NEW, ToJson(aimTypeNew).ToString());
}

void AimHelper::Reset() {
  aimTypeOrg = {};
  aimTypeNew = AimData::Direct();
  Save();
}
