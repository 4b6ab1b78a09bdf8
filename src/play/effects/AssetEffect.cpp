/*
 * Includes inactive particle systems, because a parked effect is itself inactive.
 */
#include "play/effects/AssetEffect.h"

#include "engine/render/ParticleSystem.h"

std::vector<ParticleSystem*> AssetEffect::Systems() const {
  return Node().GetComponentsInChildren<ParticleSystem>(Include::Inactive);
}
