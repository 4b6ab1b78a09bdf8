/*
 * Gathers the particle systems once, at creation, then overwrites the x velocity of their
 * particles each frame with twice the wind's x, leaving y and z alone.
 */
#include "play/effects/WindEffect.h"

#include "engine/render/ParticleSystem.h"
#include "play/effects/AmbientWind.h"

void WindEffect::OnCreate() {
  for (ParticleSystem* system : Node().GetComponentsInChildren<ParticleSystem>()) windParticles.emplace_back(system);
}

void WindEffect::OnUpdate() {
  constexpr float REV_WIND_FORCE = 2;
  const float speed = AmbientWind().x * REV_WIND_FORCE;
  for (const Ref<ParticleSystem>& system : windParticles) {
    for (ParticleSystem::Particle& particle : system->Particles()) particle.velocity.x = speed;
  }
}
