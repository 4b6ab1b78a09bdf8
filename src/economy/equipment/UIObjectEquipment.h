#pragma once

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class AssetImageLoader;
class Label;
class Sprite;

// One slot of the equipment lists: the item's icon, its price or that it is owned, and the equipped, broken,
// selected and new marks.
class UIObjectEquipment final : public Component {
 public:
  void Activate(RowPtr<TableHeader_ItemBase> item);
  void Clear();

  void PurchasedItem(bool enabled) { objPurchased->SetActive(enabled); }
  void EquippedItem(bool enabled) { objEquipped->SetActive(enabled); }
  void BrokenItem(bool enabled) { objBroken->SetActive(enabled); }
  void SelectedItem(bool enabled) { objSelected->SetActive(enabled); }
  int GetItemID() const;

 private:
  void ShowPrice();

  Ref<SceneObject> objSelected;
  Ref<SceneObject> objEquipped;
  Ref<SceneObject> objPurchased;
  Ref<SceneObject> objBroken;
  Ref<AssetImageLoader> loaderIcon;
  Ref<SceneObject> objPrice;
  Ref<Sprite> sprPrice;
  Ref<Label> labelPrice;
  Ref<SceneObject> objNewBadge;

  RowPtr<TableHeader_ItemBase> m_itemBase;

  COMPONENT(UIObjectEquipment, Component, objSelected, objEquipped, objPurchased, objBroken, loaderIcon, objPrice,
            sprPrice, labelPrice, objNewBadge);
};
