#pragma once

#include <vector>

#include "hud/items/UIObjectIngame.h"

class UIObjectItemSlot;

// The bar with the field's two consumable items. Each can be used once in a turn, and bought on the spot.
class UIObjectIngameItem final : public UIObjectIngame {
 public:
  void SetData() override;
  void Clear() override;
  void SetBackState(bool isGamePlaying) override;

  void UpdateData(const PlayerPtr& nextPlayer) override;
  void SetItemButton() override;
  void SetItemEffect() override;
  void SetPull(bool enabled) override;

  void SetUseBtn(int itemId) override;
  void SetReserveBtn(int itemId, bool enabled) override;
  void SetUseFailed() override { m_enableBtn = true; }

 private:
  void OnCreate() override;
  void OnClickItem(UIObjectItemSlot& slot);
  void Use(const UIObjectItemSlot& slot);
  void ApplyReserved(UIObjectItemSlot& slot);
  void ShowButtons(bool isShown);
  void HideItems();
  void ClosePopups();
  void ClearUIs();

  std::vector<Ref<UIObjectItemSlot>> slots;  // in the order of the field's item ids
  OptionalRef<SceneObject> objItemUseEffect;
  OptionalRef<Label> labelItemUseEffect;

  bool m_enableBtn = true;  // false from a request until its answer

  COMPONENT(UIObjectIngameItem, UIObjectIngame, slots, objItemUseEffect, labelItemUseEffect);
};
