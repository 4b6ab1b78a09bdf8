#pragma once

#include "shell/ui/UIPopupPanelAttach.h"

class Label;

// Tells the player that a share on the social network earned a reward.
class PanelPopupShareReward final : public UIPopupPanelAttach {
 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;
  void OnClick(SceneObject& button);

  Ref<SceneObject> btnOk;
  Ref<Label> labelReward;
  OptionalRef<Label> labelCount;
  OptionalRef<Label> labelCountMax;

  COMPONENT(PanelPopupShareReward, UIPopupPanelAttach, btnOk, labelReward, labelCount, labelCountMax);
};
