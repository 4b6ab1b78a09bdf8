/*
 * Declares a popup that shows a chip price with a durability and reports the player's answer.
 */
#pragma once

#include "shell/ui/UIPopupPanel.h"

class Label;

// "PanelPopupShopRecharge": asks before a bow is repaired for chips.
class PanelPopupShopRecharge final : public UIPopupPanel {
 public:
  void SetData(int chip, int durability, int max_durability);

  // Gets true after OK with enough chips, false after cancel or escape, and nothing while chips
  // are short.
  Delegate<void(bool confirmed)> callback;

 private:
  void OnCreate() override;
  void OnEventEscape() override;
  void OnClickOk(SceneObject& button);
  void OnClickCancel(SceneObject& button);

  Ref<Label> labelChip;
  Ref<Label> labelDurability;
  Ref<SceneObject> btnOk;
  Ref<SceneObject> btnCancel;
  int m_chip = 0;

  COMPONENT(PanelPopupShopRecharge, UIPopupPanel, labelChip, labelDurability, btnOk, btnCancel);
};
