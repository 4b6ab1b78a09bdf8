/*
 * Writes the first reward as a line such as "Hat x 3", with the count cut to the most that may be
 * held.
 */
#include "economy/mailbox/UIObjectMailReward_Text.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"

void UIObjectMailReward_Text::SetData(const std::vector<RewardData>& data) {
  Super::SetData(data);
  if (data.empty()) return;
  const RewardData& reward = data.front();
  labelData->SetText(Format("{0} x {1}", GetRewardName(reward.id), CheckItemMaxCount(reward.id, reward.count)));
}

void UIObjectMailReward_Text::Clear() {
  Super::Clear();
  labelData->SetText("");
}
