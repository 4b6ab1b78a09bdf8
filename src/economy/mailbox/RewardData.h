#pragma once

#include <utility>
#include <vector>

#include "core/tables/TableEnums.h"

// One reward of a mailbox entry: a currency or an item, with the key that orders a gift's rewards.
struct RewardData {
  static constexpr int SORTING_ORDER_VALUE = 10;

  // A currency.
  static RewardData GetEmpty(Enum_ItemType type, int count);
  // An item; a package also lists what it holds.
  static RewardData GetEmpty(int id, int count);

  Enum_ItemType type = Enum_ItemType::Max;
  int id = 0;
  int count = 0;
  int sorting_index = 0;
  std::vector<std::pair<int, int>> package_data;
};
