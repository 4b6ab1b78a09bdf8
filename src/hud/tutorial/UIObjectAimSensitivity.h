#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

class Label;
class Slider;

// The slider for how fast the aim follows the finger, shown from 0 to 100. In a match it tunes the archer who is
// shooting; elsewhere it changes the saved setting.
class UIObjectAimSensitivity final : public Component {
 public:
  void SetAction(Delegate<void()> callback) { m_ok = std::move(callback); }
  void SetAimSensitivity(bool bIngame);
  void OnSliderChanged(float value);

  // Where the slider stands for the saved setting.
  static float SliderRate();

 private:
  void OnCreate() override;
  void OnClickBtn(SceneObject& button);
  void ShowRate(float rate);
  void Apply(float rate);
  void RefreshLabel();

  Ref<SceneObject> btnDefault;
  OptionalRef<SceneObject> btnOk;
  Ref<Slider> sliderAimSensitivity;
  Ref<Label> labelAimSensitivity;
  Delegate<void()> m_ok;
  bool m_bIngame = false;
  bool m_isShowing = false;

  COMPONENT(UIObjectAimSensitivity, Component, btnDefault, btnOk, sliderAimSensitivity, labelAimSensitivity);
};
