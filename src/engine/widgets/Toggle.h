#pragma once

#include "engine/widgets/Button.h"

// A button that is on or off. Of those that share a group within one panel, a click leaves exactly one on.
class Toggle final : public Button {
 public:
  bool IsOn() const { return m_isOn; }
  void SetOn(bool isOn);

  void OnClick() override;  // switches before the click handler runs

  Event<void(bool isOn)> changed;

 private:
  void OnCreate() override { Show(); }
  void Show();
  void SwitchOthersOff();

  bool m_isOn = false;
  int m_group = 0;
  OptionalRef<SceneObject> whenOn;
  OptionalRef<SceneObject> whenOff;
  std::string m_change;

  COMPONENT(Toggle, Button, m_isOn, m_group, whenOn, whenOff, m_change);
};
