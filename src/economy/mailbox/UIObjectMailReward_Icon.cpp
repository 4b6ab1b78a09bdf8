/*
 * Shows the first reward of the list as an icon with its amount, cut to the most that may be held.
 */
#include "economy/mailbox/UIObjectMailReward_Icon.h"

#include "base/Format.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

void UIObjectMailReward_Icon::SetData(const std::vector<RewardData>& data) {
  Super::SetData(data);
  if (data.empty()) return;
  const RewardData& reward = data.front();
  sprIcon->SetSpriteName(TableManager::GetItemSprIcon(reward.type, reward.id, false));
  // The format groups thousands, so 12500 reads 12,500.
  labelCount->SetText(Format("{0:#,0}", CheckItemMaxCount(reward.id, reward.count)));
}

void UIObjectMailReward_Icon::Clear() {
  Super::Clear();
  labelCount->SetText("");
}
