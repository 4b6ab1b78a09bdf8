#pragma once

#include "economy/mailbox/UIObjectMailReward.h"

class Sprite;

// A strip of small icons for several rewards; a mark says when there are more than it holds.
class UIObjectMailReward_Icons final : public UIObjectMailReward {
 public:
  void SetData(const std::vector<RewardData>& data) override;
  void Clear() override;

 private:
  std::vector<Ref<Sprite>> sprIcon;
  Ref<SceneObject> objLast;

  COMPONENT(UIObjectMailReward_Icons, UIObjectMailReward, sprIcon, objLast);
};
