#pragma once

#include "engine/scene/Component.h"

// Hands the map clip's flag event on to the map screen.
class UIObjectChallengeTimeAttackMap final : public Component {
 public:
  void ShowFlagAnimation() {
    if (flag_action) flag_action();
  }

  Delegate<void()> flag_action;

  COMPONENT(UIObjectChallengeTimeAttackMap, Component);
  MESSAGES(ShowFlagAnimation);
};
