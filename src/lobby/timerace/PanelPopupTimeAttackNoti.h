#pragma once

#include "shell/ui/UIPopupPanel.h"

class Label;
class Sprite;
class UIObjectTimeRecord;

// Once a day on the map: what the season pays, and how the player's run stands.
class PanelPopupTimeAttackNoti final : public UIPopupPanel {
 private:
  void OnCreate() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override { Out(); }

  Ref<SceneObject> btnOk;
  Ref<Sprite> sprReward;
  Ref<Label> labelReward;
  Ref<UIObjectTimeRecord> scriptRecord;

  COMPONENT(PanelPopupTimeAttackNoti, UIPopupPanel, btnOk, sprReward, labelReward, scriptRecord);
};
