#pragma once

#include <vector>

#include "play/effects/BaseEffect.h"

class ParticleSystem;

// An effect made of the particle systems that its template lists. It lasts at least as long as their particles.
class ParticleEffect : public BaseEffect {
 protected:
  virtual std::vector<ParticleSystem*> Systems() const;

 private:
  float MinLifeTime() const override;
  void OnPlay() override;
  void OnClear() override;

  std::vector<Ref<ParticleSystem>> particle;

  COMPONENT(ParticleEffect, BaseEffect, particle);
};
