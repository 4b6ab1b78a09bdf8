#pragma once

#include <utility>

#include "shell/ui/UIPopupPanel.h"

class Label;

// Offers to move an account that is linked to another device to this one. It does not close itself.
class PanelPopupDeviceChange final : public UIPopupPanel {
 public:
  void SetDeviceChangeClickEvent(Delegate<void()> action) { _deviceChangeClickEvent = std::move(action); }

 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnClick(SceneObject& button);

  Ref<SceneObject> _btnDeviceChange;
  Ref<SceneObject> _btnQuit;
  Ref<Label> _labelDesc;
  Delegate<void()> _deviceChangeClickEvent;

  COMPONENT(PanelPopupDeviceChange, UIPopupPanel, _btnDeviceChange, _btnQuit, _labelDesc);
};
