/*
 * Declares the look that a mailbox row uses for a single reward best told by its name.
 */
#pragma once

#include "economy/mailbox/UIObjectMailReward.h"

class Label;

// One item, by name and count.
class UIObjectMailReward_Text final : public UIObjectMailReward {
 public:
  void SetData(const std::vector<RewardData>& data) override;
  void Clear() override;

 private:
  Ref<Label> labelData;

  COMPONENT(UIObjectMailReward_Text, UIObjectMailReward, labelData);
};
