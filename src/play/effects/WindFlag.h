#pragma once

#include "engine/scene/Component.h"

class Cloth;

// Lets a flag show the wind.
class WindFlag final : public Component {
 private:
  void OnStart() override { StartSequence(Flutter()); }
  Sequence Flutter();

  Ref<Cloth> cloth;

  COMPONENT(WindFlag, Component, cloth);
};
