/*
 * Keeps the sensitivity as a stored DPI value and converts it to and from a rate between two ends.
 * The configured values and the screen's own DPI set those ends. The static setters change only
 * the stored value; a controller takes it up when its ApplySensitivity runs.
 */
#include <algorithm>

#include "core/ConfigValues.h"
#include "core/Debug.h"
#include "core/LocalData.h"
#include "core/tables/TableManager.h"
#include "engine/input/Screen.h"
#include "play/shooting/AimController.h"

namespace {

float ConfiguredDpi(std::string_view key) {
  if (ConfigValues::Has(key)) return TableManager::GetConfigValue<float>(key);
  Debug::LogError(Format("Not Exist {0}", key));
  return Screen::Dpi();
}

float StoredDpi() { return LocalData::LoadFloat(LocalData::DataType::AimControl_DPI, Screen::Dpi()); }
void StoreDpi(float dpi) { LocalData::SaveFloat(LocalData::DataType::AimControl_DPI, dpi); }
float DefaultDpi() { return std::max(Screen::Dpi(), AimController::GetDefaultMinDpi()); }

float RateOf(float dpi) {
  const float min = AimController::GetMinDpi();
  const float max = AimController::GetMaxDpi();
  // Equal ends would divide by zero. With ends of 100 and 500, a DPI of 200 gives a rate of 0.25.
  return min == max ? 0 : Math::Clamp01((dpi - min) / (max - min));
}

}  // namespace

float AimController::GetDefaultMinDpi() { return ConfiguredDpi("Sensitivity_Z"); }
// A screen below the configured lower end widens the range down to its own DPI.
float AimController::GetMinDpi() { return std::min(GetDefaultMinDpi(), Screen::Dpi()); }
float AimController::GetMaxDpi() { return ConfiguredDpi("Sensitivity_Y"); }

void AimController::ApplySensitivity() {
  // A screen of 400 DPI with 200 stored gives 2, which halves the direct control's drag; a higher
  // stored value makes the aim faster.
  const float ratio = Screen::Dpi() / StoredDpi();
  // The drag is divided by this value, so a ratio of 0 becomes 1.
  m_fScreenIndependRev = ratio == 0 ? 1 : ratio;
}

void AimController::ApplySensitivity(float rate) {
  ChangeSensitivity(rate);
  ApplySensitivity();
}

void AimController::ChangeSensitivity(float rate) {
  const float dpi = Math::Lerp(GetMinDpi(), GetMaxDpi(), rate);
  StoreDpi(dpi);
  Debug::Log(Format("newDPI = {0}", dpi));
}

// The cast cuts off the fraction, so a rate of 0.758 shows as 75.
int AimController::GetSensitivity() { return static_cast<int>(RateOf(StoredDpi()) * 100); }

float AimController::GetDefaultSensitivityRate() {
  const float rate = RateOf(DefaultDpi());
  Debug::Log(Format("Default rate = {0}", rate));
  return rate;
}

float AimController::RestoreDefaultSensitivity() {
  StoreDpi(DefaultDpi());
  return GetDefaultSensitivityRate();
}

// Older tables gave a mode in place of the upper end.
void AimController::SetSensitivity() {
  constexpr float kAlwaysLowerEnd = 1;
  constexpr float kAtLeastLowerEnd = 2;
  const float mode = GetMaxDpi();
  const float lowerEnd = GetDefaultMinDpi();
  // With a lower end of 200 and mode 2, a screen of 160 DPI stores 200 and one of 300 stores 300.
  // Mode 1 stores 200 for both, and other values store the screen's DPI.
  const bool takesLowerEnd = mode == kAlwaysLowerEnd || (mode == kAtLeastLowerEnd && Screen::Dpi() < lowerEnd);
  StoreDpi(takesLowerEnd ? lowerEnd : Screen::Dpi());
}
