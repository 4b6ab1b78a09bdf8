/*
 * Base behaviour of the reward widgets: filling one shows it, clearing one hides it, and two
 * lookups in the item table serve the derived looks.
 */
#include "economy/mailbox/UIObjectMailReward.h"

#include <algorithm>

#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Localization.h"

void UIObjectMailReward::SetData(const std::vector<RewardData>& /*data*/) { SetActive(true); }

void UIObjectMailReward::Clear() { SetActive(false); }

std::string UIObjectMailReward::GetRewardName(int id) {
  const auto item = TableManager::GetData<TableHeader_ItemBase>(id);
  return item ? Localization::Get(item->ItemDisplayName) : std::string();
}

int UIObjectMailReward::CheckItemMaxCount(int id, int count) {
  const auto item = TableManager::GetData<TableHeader_ItemBase>(id);
  // With a MaxAmount of 99, a count of 150 becomes 99; an unknown item keeps its count.
  return item ? std::min(count, item->MaxAmount) : count;
}
