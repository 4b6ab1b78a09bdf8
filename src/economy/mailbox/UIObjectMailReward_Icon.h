/*
 * Declares the look that a mailbox row uses for a single reward which is not described by name; it
 * reads just the first entry.
 */
#pragma once

#include "economy/mailbox/UIObjectMailReward.h"

class Label;
class Sprite;

// One currency and its amount.
class UIObjectMailReward_Icon final : public UIObjectMailReward {
 public:
  void SetData(const std::vector<RewardData>& data) override;
  void Clear() override;

 private:
  Ref<Sprite> sprIcon;
  Ref<Label> labelCount;

  COMPONENT(UIObjectMailReward_Icon, UIObjectMailReward, sprIcon, labelCount);
};
