#pragma once

#include <vector>

#include "economy/mailbox/RewardData.h"
#include "shell/startup/ComponentObject.h"

// The rewards area of a mailbox row. Each look is one of these; the row shows one of them at a time.
class UIObjectMailReward : public ComponentObject {
 public:
  virtual void SetData(const std::vector<RewardData>& data);
  virtual void Clear();

  // The item's name, or empty for an unknown item.
  static std::string GetRewardName(int id);
  // No more than the item may be held.
  static int CheckItemMaxCount(int id, int count);

  COMPONENT(UIObjectMailReward, ComponentObject);
};
