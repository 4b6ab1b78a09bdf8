/*
 * Builds the rewards of a gift, one overload for a currency and one for an item, and gives each a
 * sorting key. The key is ten times the kind's order plus, for items, a smaller part taken from
 * the item's table rows.
 */
#include "economy/mailbox/RewardData.h"

#include "core/tables/CellText.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"

namespace {

// Cash sorts before consumables, and both before the rest by their kind.
int KindOrder(Enum_ItemType type) {
  // The fixed multiples give Cash 20 and ConsumableItem 30, whatever their enum values are.
  if (type == Enum_ItemType::Cash) return 2 * RewardData::SORTING_ORDER_VALUE;
  if (type == Enum_ItemType::ConsumableItem) return 3 * RewardData::SORTING_ORDER_VALUE;
  return static_cast<int>(type) * RewardData::SORTING_ORDER_VALUE;
}

}  // namespace

RewardData RewardData::GetEmpty(Enum_ItemType type, int count) {
  return {.type = type, .id = 0, .count = count, .sorting_index = KindOrder(type)};
}

RewardData RewardData::GetEmpty(int id, int count) {
  RewardData reward{.id = id, .count = count};
  // An id without a row keeps its count, but gets the type Max and nothing added to its key.
  const auto item = TableManager::GetData<TableHeader_ItemBase>(id);
  reward.type = item ? item->ItemType : Enum_ItemType::Max;
  int extra = 0;
  if (item && item->ItemType == Enum_ItemType::Equipment) {
    extra = static_cast<int>(item->EquipType);
  } else if (item && item->ItemType == Enum_ItemType::Package) {
    // A package adds nothing to its key; its contents stay empty when its row is missing or its
    // list does not parse.
    if (const auto package = TableManager::GetData<TableHeader_ItemDetail_Package>(id)) {
      if (auto pairs = CommonDefines::GetItemIDandCounts(package->ItemIDAndCounts)) reward.package_data = *pairs;
    }
  } else if (item) {
    const auto effect = TableManager::GetData<TableHeader_ItemEffect>(item->EffectID);
    extra = effect ? static_cast<int>(effect->EffectType) : 0;
  }
  // A consumable whose effect type is 4 gets 4 + 30 = 34. The added part orders items within their
  // kind as long as it stays below 10.
  reward.sorting_index = extra + KindOrder(reward.type);
  return reward;
}
