#pragma once

#include "shell/ui/UIPopupPanel.h"

// Tells the player that the account has moved to another device. The only way out is to quit.
class PanelPopupBan final : public UIPopupPanel {
 private:
  void OnCreate() override;

  Ref<SceneObject> btnExit;

  COMPONENT(PanelPopupBan, UIPopupPanel, btnExit);
};
