#pragma once

#include "shell/ui/UIPopupPanel.h"

// Says that the account is gone. Its button quits the game.
class PanelPopupDeleteComplete final : public UIPopupPanel {
 private:
  void OnCreate() override;
  void OnEventEscape() override {}

  Ref<SceneObject> btnOk;

  COMPONENT(PanelPopupDeleteComplete, UIPopupPanel, btnOk);
};
