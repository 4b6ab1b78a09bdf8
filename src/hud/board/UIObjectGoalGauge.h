#pragma once

#include "engine/scene/Component.h"

// Marks a gauge as the one that shows the way to a goal. Its panel fills it.
class UIObjectGoalGauge final : public Component {
  COMPONENT(UIObjectGoalGauge, Component);
};
