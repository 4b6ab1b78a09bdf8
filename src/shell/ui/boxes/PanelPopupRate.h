#pragma once

#include "shell/ui/UIPopupPanel.h"

// Asks for a rating in the store. After any answer but "later" it is not offered again.
class PanelPopupRate final : public UIPopupPanel {
 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);

  Ref<SceneObject> btnRate;
  Ref<SceneObject> btnLater;
  Ref<SceneObject> btnClose;

  COMPONENT(PanelPopupRate, UIPopupPanel, btnRate, btnLater, btnClose);
};
