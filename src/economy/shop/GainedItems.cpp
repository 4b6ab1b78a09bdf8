/*
 * Looks up the name, icon and displayable amount of a gain, from fixed choices for player stats
 * and from the item tables for items. Unknown ids do not fail: they give an empty look and an
 * unchanged amount.
 */
#include "economy/shop/GainedItems.h"

#include <algorithm>

#include "core/ItemIcons.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Localization.h"

namespace GainedItems {

Look OfStat(CommonDefines::EPlayerStat stat) {
  using enum CommonDefines::EPlayerStat;
  switch (stat) {
    case Chip: return {Localization::Get("Chip"), "IconChipBig"};
    case Cash: return {Localization::Get("Cash"), "IconCashBig"};
    case Stamina: return {Localization::Get("Ticket"), "IconTicketBig"};
    default: return {};
  }
}

Look OfItem(int itemId) {
  const auto item = TableManager::GetData<TableHeader_ItemBase>(itemId);
  if (!item) return {};
  std::string icon;
  if (item->ItemType == Enum_ItemType::ConsumableItem) {
    const auto effect = TableManager::GetData<TableHeader_ItemEffect>(item->EffectID);
    // A consumable without an effect row keeps its name but has no icon.
    if (effect) icon = CommonDefines::GetDefaultItemIconName(effect->EffectType);
  } else {
    icon = TableManager::GetItemSprIcon(item->ItemType, item->ID, true);
  }
  return {Localization::Get(item->ItemDisplayName), icon};
}

int ShownAmount(int itemId, int amount) {
  const auto item = TableManager::GetData<TableHeader_ItemBase>(itemId);
  // With a MaxAmount of 99, a gain of 120 is shown as 99, while a gain of 50 stays 50.
  return item ? std::min(amount, item->MaxAmount) : amount;
}

}  // namespace GainedItems
