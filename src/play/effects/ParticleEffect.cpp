/*
 * Passes play and clear on to each system that Systems returns, which a subclass can replace.
 */
#include "play/effects/ParticleEffect.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"

std::vector<ParticleSystem*> ParticleEffect::Systems() const { return {particle.begin(), particle.end()}; }

float ParticleEffect::MinLifeTime() const {
  // Lifetimes of 0.5 and 2 give 2; an empty list gives 0.
  float longest = 0;
  for (const ParticleSystem* system : Systems()) longest = std::max(longest, system->StartLifetime());
  return longest;
}

void ParticleEffect::OnPlay() {
  for (ParticleSystem* system : Systems()) system->Play();
}

void ParticleEffect::OnClear() {
  for (ParticleSystem* system : Systems()) system->Clear();
}
