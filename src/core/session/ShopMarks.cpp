// GlobalData's rules for the items that are newly unlocked or marked as new.
#include <algorithm>
#include <tuple>

#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"

namespace {

using Ids = std::vector<std::string>;

// Both lists are saved as comma-separated item ids. SetNewItemData overwrites the marked list as a
// whole, while SetNewItemViewData only adds to the seen one.
constexpr auto kMarked = LocalData::DataType::New_Equipment;
constexpr auto kSeen = LocalData::DataType::New_Equipmnet_View;

template <class Predicate>
GlobalData::ItemRows ItemsWhere(Predicate predicate) {
  GlobalData::ItemRows items;
  for (const auto& item : TableManager::GetRows<TableHeader_ItemBase>()) {
    if (predicate(*item)) items.push_back(item);
  }
  return items;
}

Ids LoadIds(LocalData::DataType list) {
  const std::string text = LocalData::LoadString(list);
  // An empty text must give no ids at all, because GetNewIcon takes a non-empty list to mean that
  // something is marked.
  return text.empty() ? Ids() : Text::Split(text, ',');
}

bool IsMarked(const TableHeader_Store_New4& product) { return product.NewTag == 1; }

// Reads the current tables, not the saved list. A product whose item row is missing is skipped,
// and an item sold by two marked products is listed twice.
Ids MarkedIds(Enum_EquipType type) {
  Ids ids;
  for (const auto& product : TableManager::GetRows<TableHeader_Store_New4>()) {
    const auto item = TableManager::GetData<TableHeader_ItemBase>(product->ItemTableID);
    if (IsMarked(*product) && item && item->EquipType == type) ids.push_back(std::to_string(item->ID));
  }
  return ids;
}

// With 7, 8 and 9 marked and 8 seen, the result is 2. Repeated ids in the marked list count
// separately.
int CountUnseen(const Ids& marked) {
  const Ids seen = LoadIds(kSeen);
  const auto isUnseen = [&](const std::string& id) { return id.empty() || std::ranges::count(seen, id) == 0; };
  return static_cast<int>(std::ranges::count_if(marked, isUnseen));
}

}  // namespace

// Has to run before the level rises, since GetUnlockItemList compares this snapshot with the level
// at the time of its own call.
void GlobalData::SetUnlockItemList() {
  m_unlockSnapshot = ItemsWhere([cleared = GetLv()](const auto& item) { return item.RequiredLevel >= cleared; });
}

// A snapshot taken at level 5 and read at level 7 gives the items that require 5, 6 or 7. An item
// without a product is left out, and one with two products appears twice.
GlobalData::ItemRows GlobalData::GetUnlockItemList() const {
  const int cleared = GetLv();
  std::vector<RowPtr<TableHeader_Store_New4>> products;
  for (const auto& product : TableManager::GetRows<TableHeader_Store_New4>()) {
    const auto isSold = [&](const auto& item) {
      return item->ID == product->ItemTableID && item->RequiredLevel <= cleared;
    };
    if (std::ranges::any_of(m_unlockSnapshot, isSold)) products.push_back(product);
  }
  // The order is ascending, and a later field decides only between products that tie on the
  // earlier ones. Full ties keep the order of collection.
  std::ranges::stable_sort(products, {}, [](const auto& product) {
    return std::tuple(product->IAPforGoogle, product->Cash, product->Chip, product->DisplayOption);
  });

  ItemRows items;
  for (const auto& product : products) {
    if (auto item = TableManager::GetData<TableHeader_ItemBase>(product->ItemTableID)) items.push_back(std::move(item));
  }
  return items;
}

GlobalData::ItemRows GlobalData::GetUnlockItem() const {
  return ItemsWhere([cleared = GetLv()](const auto& item) { return item.RequiredLevel == cleared; });
}

void GlobalData::SetNewItemData() {
  Ids ids;
  for (const auto& product : TableManager::GetRows<TableHeader_Store_New4>()) {
    if (IsMarked(*product)) ids.push_back(std::to_string(product->ItemTableID));
  }
  LocalData::SaveString(kMarked, Text::Join(ids, ","));
}

void GlobalData::SetNewItemViewData(int itemId) {
  Ids seen = LoadIds(kSeen);
  const std::string id = std::to_string(itemId);
  // Returning early keeps the list free of duplicates and saves a write.
  if (std::ranges::count(seen, id) > 0) return;
  seen.push_back(id);
  LocalData::SaveString(kSeen, Text::Join(seen, ","));
}

// Counts from the saved list, so it stays 0 until one has been saved. The count by type needs no
// such step.
int GlobalData::GetTotalNewCount() const { return CountUnseen(LoadIds(kMarked)); }

int GlobalData::GetNewCount(Enum_EquipType type) const { return CountUnseen(MarkedIds(type)); }

bool GlobalData::GetNewItem(int storeId) const {
  const auto product = TableManager::GetData<TableHeader_Store_New4>(storeId);
  return product && IsMarked(*product);
}

// The badges show only until the first item has been seen.
bool GlobalData::GetNewIcon() const {
  const Ids marked = LoadIds(kMarked);
  // One seen id is enough to hide this badge, even an id that is not in the marked list.
  return !marked.empty() && (marked.front().empty() || LoadIds(kSeen).empty());
}

bool GlobalData::GetNewIcon(Enum_EquipType type) const {
  const Ids marked = MarkedIds(type);
  // The two are equal only while none of this type's marked items has been seen. Seen items of
  // other types make no difference.
  return !marked.empty() && CountUnseen(marked) == std::ssize(marked);
}
