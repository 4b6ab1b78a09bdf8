#pragma once

#include "shell/ui/UIPopupPanel.h"

class Label;

// The season's last stage is cleared: the player's final time.
class PanelPopupTimeAttackClear final : public UIPopupPanel {
 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;
  void OnClickOk(SceneObject& button);

  Ref<SceneObject> btnOk;
  Ref<Label> labelRecord;

  COMPONENT(PanelPopupTimeAttackClear, UIPopupPanel, btnOk, labelRecord);
};
