#include "core/account/Prices.h"

#include <algorithm>
#include <cmath>

#include "base/Checked.h"
#include "core/account/GameItem.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"

namespace StaticUtil {
namespace {

// Restoring a point costs this share of what a new one is worth.
constexpr float kRecoverPriceRate = 0.1f;

}  // namespace

int GetRecoverValue(const GameItem& item, int useCount) {
  const auto row = item.TableInfo();
  if (!row || row->DefaultDurability <= 0) return 0;

  // Prices rest on this very arithmetic: the remainder dropped, single precision, halves to even.
  const int chipsPerPoint = row->ChipsPerUnit / row->DefaultDurability;
  const int points =
      Checked::Subtract(Checked::Add(useCount, row->DefaultDurability, "Wear"), item.DurablePoint, "Wear");
  const float cost = static_cast<float>(chipsPerPoint) * kRecoverPriceRate * static_cast<float>(points);
  return std::max(Checked::Round<int>(cost, "A repair's price"), 0);
}

bool IsIAP(int storeId) {
  const auto row = TableManager::GetData<TableHeader_Store_New4>(storeId);
  return row && (row->IAPforGoogle > 0 || row->IAPforIOS > 0);
}

float GetPrice(const TableHeader_Store_New4& row) {
  if (IsIAP(row.ID)) return row.IAPforGoogle;
  return static_cast<float>(row.Cash > 0 ? row.Cash : std::max(row.Chip, 0));
}

Enum_ItemType GetPriceType(const TableHeader_Store_New4& row) {
  if (row.Cash > 0) return Enum_ItemType::Cash;
  return row.Chip > 0 ? Enum_ItemType::Chip : Enum_ItemType::Max;
}

}  // namespace StaticUtil
