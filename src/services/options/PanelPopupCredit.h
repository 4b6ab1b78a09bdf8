#pragma once

#include "shell/ui/UIPopupPanel.h"

class Animation;
class ScrollView;

// Who made the game and what it is built on. The names roll by until a finger takes over.
class PanelPopupCredit final : public UIPopupPanel {
 private:
  void OnCreate() override;
  void OnEventEscape() override;

  void OnClickClose(SceneObject& button);
  void OnPressDrag(SceneObject& area, bool isPressed);
  void StopRolling(SceneObject& area);

  Ref<SceneObject> btnClose;
  Ref<Animation> aniCredit;
  Ref<ScrollView> scrollView;
  Ref<SceneObject> goGrid;
  Ref<SceneObject> goDrag;

  COMPONENT(PanelPopupCredit, UIPopupPanel, btnClose, aniCredit, scrollView, goGrid, goDrag);
};
