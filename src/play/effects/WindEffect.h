#pragma once

#include <vector>

#include "engine/scene/Component.h"

class ParticleSystem;

// Blows the particles of every system below it sideways with the wind.
class WindEffect final : public Component {
 private:
  void OnCreate() override;
  void OnUpdate() override;

  std::vector<Ref<ParticleSystem>> windParticles;

  COMPONENT(WindEffect, Component);
};
