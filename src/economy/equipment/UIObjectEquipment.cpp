/*
 * Fills one equipment slot from an item row and compares it with what the local user owns.
 * Activate wipes the slot, loads the icon, sets the price as for an item not owned, then lets
 * ownership override that with the purchased, equipped and broken marks. The row is kept, so
 * GetItemID can tell a list which item the slot holds, or 0 for an empty slot.
 */
#include "economy/equipment/UIObjectEquipment.h"

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/ItemIcons.h"
#include "core/account/GameItem.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableDataManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "shell/assets/AssetImageLoader.h"

void UIObjectEquipment::Activate(RowPtr<TableHeader_ItemBase> item) {
  // Clearing comes before the null test, so a null item leaves the slot without an icon or an id.
  Clear();
  m_itemBase = std::move(item);
  if (!m_itemBase) return;
  loaderIcon->SetUIImage(ObjType::ItemIcons, m_itemBase->IconID, SaveFlag::None, false, false,
                         static_cast<int>(m_itemBase->EquipType));

  // Selection is reset here too, so a caller that wants the slot selected calls SelectedItem after
  // Activate.
  for (SceneObject* mark : {objSelected.Get(), objEquipped.Get(), objPurchased.Get(), objBroken.Get()}) {
    mark->SetActive(false);
  }
  // Must run before the ownership test: it turns the price on, and an owned item turns it off
  // again. The new badge it sets stays for owned items as well.
  ShowPrice();

  const Player& player = *UserManager::LocalPlayer();
  if (const auto owned = FindItem(UserManager::Instance().LocalUser()->Items, m_itemBase->ID)) {
    PurchasedItem(true);
    objPrice->SetActive(false);
    EquippedItem(player.GetEquipId(m_itemBase->EquipType) == m_itemBase->ID);
    // An item whose DefaultDurability is 0 does not wear out and never counts as broken, whatever
    // its DurablePoint says.
    BrokenItem(m_itemBase->DefaultDurability > 0 && owned->DurablePoint <= 0);
  }
}

void UIObjectEquipment::ShowPrice() {
  objPrice->SetActive(true);
  objNewBadge->SetActive(false);
  // Defaults and prizes that no shop row sells have neither a price nor a new mark.
  const auto refill = TableDataManager::GetShopDataForRecover(m_itemBase->ID);
  // Cash wins when a row has both prices.
  if (refill && refill->Cash > 0) {
    sprPrice->Node().SetActive(true);
    sprPrice->SetSpriteName(CommonDefines::GetDefaultItemSmallIconName(Enum_ProductFamily::Cash));
    labelPrice->SetText(Format("{0:#,0}", refill->Cash));
  } else if (refill && refill->Chip > 0) {
    sprPrice->Node().SetActive(true);
    sprPrice->SetSpriteName(CommonDefines::GetDefaultItemSmallIconName(Enum_ProductFamily::Chips));
    labelPrice->SetText(Format("{0:#,0}", refill->Chip));
  } else {
    sprPrice->Node().SetActive(false);
    labelPrice->SetText({});
  }
  // The new mark is looked up by the id of the shop row, not of the item.
  objNewBadge->SetActive(refill && GlobalData::Instance().GetNewItem(refill->ID));
}

void UIObjectEquipment::Clear() {
  m_itemBase = nullptr;
  loaderIcon->Clear();
}

int UIObjectEquipment::GetItemID() const { return m_itemBase ? m_itemBase->ID : 0; }
