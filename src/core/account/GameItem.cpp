/*
 * Resolves an item's table row on demand and derives its kind, effects and wear from it. The row
 * and the effect list are caches for the current TableID; TableInfo drops both when the id
 * changes, so Effects has to call it before it looks at its list. Wear lowers the amount here
 * first and then reports it through the account port, whose callback writes it into the local
 * inventory.
 */
#include "core/account/GameItem.h"

#include <algorithm>

#include "base/PerRun.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/ports/AccountPort.h"
#include "core/tables/ItemRows.h"
#include "core/tables/RowIdLists.h"
#include "core/tables/TableManager.h"

std::shared_ptr<GameItem> GameItem::MakeCompetitorNew(int tableId, int amount) {
  auto item = std::make_shared<GameItem>();
  item->TableID = tableId;
  item->DurablePoint = amount;
  return item;
}

RowPtr<TableHeader_ItemBase> GameItem::TableInfo() const {
  // A message may refill this item as another one.
  if (!m_tableInfo || m_tableInfo->ID != TableID) {
    // A missing row is not remembered, so the next call looks it up again.
    m_tableInfo = TableManager::GetData<TableHeader_ItemBase>(TableID);
    m_effects.clear();
  }
  return m_tableInfo;
}

const GameItem::EffectRows& GameItem::Effects() const {
  const auto row = TableInfo();
  if (row && m_effects.empty()) StaticUtil::StringToItemEffect(row->EffectID, m_effects);
  return m_effects;
}

Enum_EquipType GameItem::EquipType() const {
  const auto row = TableInfo();
  return row ? row->EquipType : Enum_EquipType::none;
}

bool GameItem::Wears() const {
  const auto row = TableInfo();
  return row && row->DefaultDurability != 0;
}

bool GameItem::ReduceDurablility() {
  if (!Wears()) return false;

  const AccountPort& account = PerRun<AccountPort>();
  // An amount of 5 becomes 4, and 1 becomes 0. At 0 it stays 0, which equals DurablePoint, so
  // nothing is sent.
  const int left = std::max(DurablePoint, 1) - 1;
  const bool isUsedUp = EquipType() == Enum_EquipType::Bow || EquipType() == Enum_EquipType::Arrow;
  if (isUsedUp && left != DurablePoint) {
    DurablePoint = left;
    const auto writeBack = [this](bool) { UserManager::LocalPlayer()->AddItem(TableID, DurablePoint); };
    account.TrySendBuyItem(TableID, left, writeBack, /*isDelay=*/true);
  }

  // A copy, since the back end re-enters the inventory.
  const GameItemList owned = UserManager::Instance().LocalUser()->Items;
  for (const auto& item : owned) {
    if (item->TableID == TableID && item->IsAutoRecover) account.RequestItemAutoRecover(TableID);
  }
  // Read last, so a change of the amount during the calls above counts.
  return DurablePoint == 0;
}

std::shared_ptr<GameItem> FindItem(const GameItemList& items, int tableId) {
  const auto found = std::ranges::find(items, tableId, &GameItem::TableID);
  return found == items.end() ? nullptr : *found;
}
