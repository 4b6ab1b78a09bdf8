#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"

// Emits and moves particles. It starts afresh whenever it is enabled.
class ParticleSystem final : public Renderer {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
  };

  void Play();  // from time 0
  void Stop();  // what is in the air lives on
  void Clear();
  bool IsPlaying() const;
  float StartLifetime() const;  // the longest that a particle can get
  std::span<Particle> Particles() { return m_particles; }

  Bounds WorldBounds() const override;

 private:
  std::vector<Particle> m_particles;

  COMPONENT(ParticleSystem, Renderer);
};
