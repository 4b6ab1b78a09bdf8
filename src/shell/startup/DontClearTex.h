#pragma once

#include "engine/scene/Component.h"

// Marks a Picture that keeps its texture when its panel stops. Every picture that a layout fills itself needs it.
class DontClearTex final : public Component {
  COMPONENT(DontClearTex, Component);
};
