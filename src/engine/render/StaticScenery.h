#pragma once

#include "engine/scene/Component.h"

// Promises that nothing below its object will move or change, and merges the meshes there into one for each look and
// layer. Flags, particles, mirrors and colliders go on as they were.
class StaticScenery final : public Component {
 private:
  void OnStart() override;

  COMPONENT(StaticScenery, Component);
};
