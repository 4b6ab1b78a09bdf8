#pragma once

#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"

class GameItem;

// What a repair and a shop row cost.
namespace StaticUtil {

// The chips that restore the item to full and add `useCount` points more; never negative.
int GetRecoverValue(const GameItem& item, int useCount);

// Whether the shop row is sold for real money.
bool IsIAP(int storeId);
float GetPrice(const TableHeader_Store_New4& row);
// Cash, Chip, or Max for a free row.
Enum_ItemType GetPriceType(const TableHeader_Store_New4& row);

}  // namespace StaticUtil
