/*
 * Ties the sensitivity slider, its label and the default button to AimController. A drag or a
 * press on default goes through Apply, which picks the running match or the saved setting as its
 * target, and the label is then read back from AimController, so it has to be refreshed after
 * Apply. SetAimSensitivity chooses that target and should come before the player touches the
 * slider.
 */
#include "hud/tutorial/UIObjectAimSensitivity.h"

#include "base/Text.h"
#include "core/Debug.h"
#include "core/LocalData.h"
#include "engine/input/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TouchArea.h"
#include "play/match/InGameManager.h"
#include "play/shooting/AimController.h"
#include "shell/sound/SoundManager.h"

void UIObjectAimSensitivity::OnCreate() {
  TouchArea::Of(*btnDefault).onClick = {this, &UIObjectAimSensitivity::OnClickBtn};
  if (btnOk) TouchArea::Of(*btnOk).onClick = {this, &UIObjectAimSensitivity::OnClickBtn};
  sliderAimSensitivity->changed += {this, &UIObjectAimSensitivity::OnSliderChanged};
}

float UIObjectAimSensitivity::SliderRate() {
  const float dpi = LocalData::LoadFloat(LocalData::DataType::AimControl_DPI, Screen::Dpi());
  const float min = AimController::GetMinDpi();
  const float max = AimController::GetMaxDpi();
  // Equal limits would divide by zero and give 0 instead. With limits of 100 and 300, a saved 200
  // gives 0.5, and 400 is cut to 1.
  return min == max ? 0 : Math::Clamp01((dpi - min) / (max - min));
}

void UIObjectAimSensitivity::SetAimSensitivity(bool bIngame) {
  m_bIngame = bIngame;
  Debug::Log(Format("screen dpi = {0}", Screen::Dpi()));
  Debug::Log(Format("min dpi = {0}", AimController::GetMinDpi()));
  Debug::Log(Format("max dpi = {0}", AimController::GetMaxDpi()));
  ShowRate(SliderRate());
  RefreshLabel();
}

void UIObjectAimSensitivity::OnSliderChanged(float value) {
  if (m_isShowing) return;
  Apply(value);
  RefreshLabel();
}

void UIObjectAimSensitivity::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  // Without an OK button this never matches, so the press counts as default.
  if (&button == btnOk.Get()) {
    if (m_ok) m_ok();
    return;
  }
  const float rate = AimController::GetDefaultSensitivityRate();
  ShowRate(rate);
  Apply(rate);
  RefreshLabel();
}

// Showing the saved setting must not store it again: a setting beyond the range would be cut to its end.
void UIObjectAimSensitivity::ShowRate(float rate) {
  m_isShowing = true;
  sliderAimSensitivity->SetValue(rate);
  m_isShowing = false;
}

void UIObjectAimSensitivity::Apply(float rate) {
  if (!m_bIngame) return AimController::ChangeSensitivity(rate);
  // In match mode with no match running, the change is dropped.
  if (InGameManager* match = InGameManager::Instance_noneCreate()) match->ApplySensitivity(rate);
}

void UIObjectAimSensitivity::RefreshLabel() { labelAimSensitivity->SetText(ToText(AimController::GetSensitivity())); }
