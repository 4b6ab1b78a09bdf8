#pragma once

#include "shell/ui/UINetPopupPanel.h"

class Label;
class UIObjectProfileBase;

// Tells the level that a stage or a mode asks for, and where to earn it.
class PanelPopupSagaLock final : public UINetPopupPanel {
 public:
  // Sets the popup up and shows it one level up.
  static void Show(int level);

  void SetData(int level);

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& button);

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnPvpSet;
  Ref<SceneObject> btnOffline;
  Ref<Label> labelLicense;
  Ref<Label> labelInfo;
  Ref<UIObjectProfileBase> scriptProfile;
  Ref<SceneObject> objProfile;
  Ref<SceneObject> objProfileOffline;

  COMPONENT(PanelPopupSagaLock, UINetPopupPanel, btnClose, btnPvpSet, btnOffline, labelLicense, labelInfo,
            scriptProfile, objProfile, objProfileOffline);
};
