#pragma once

#include "play/effects/ParticleEffect.h"

// Makes an effect of any model, with whatever particle systems it holds.
class AssetEffect final : public ParticleEffect {
 private:
  std::vector<ParticleSystem*> Systems() const override;

  COMPONENT(AssetEffect, ParticleEffect);
};
