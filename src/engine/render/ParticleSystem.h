#pragma once

#include <span>
#include <vector>

#include "base/SeededRandom.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleLook.h"
#include "engine/render/Renderer.h"

// Emits and moves particles. It starts afresh whenever it is enabled. Lengths are in the object's own units, so the
// same component serves a field and a screen. A pair of numbers is a range to draw from.
class ParticleSystem final : public Renderer {
 public:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    float phase = 0;
    Color color;
  };

  void Play();  // from time 0
  void Stop();  // what is in the air lives on
  void Clear();
  bool IsPlaying() const;
  float StartLifetime() const;  // the longest that a particle can get
  std::span<Particle> Particles() { return m_particles; }

  Bounds WorldBounds() const override;
  const Mesh* Geometry(const View& view) override;
  Mat4 Placement() const override { return Mat4(1); }

  // When
  int burst = 0;   // at the start of each round
  float rate = 0;  // a second
  float duration = 1;
  float delay = 0;
  bool loop = false;
  bool prewarm = false;  // begins as if it had been running for a lifetime
  bool realTime = false;

  // Where and how fast
  Vec3 box;
  Vec3 direction{0, 1, 0};
  float spread = 180;       // degrees to each side of the direction
  bool flat = false;        // stays in the xy plane
  bool worldSpace = false;  // what is in the air does not move with the object
  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec3 gravity;
  float drag = 0;
  float flutter = 0;  // wanders this far from its path

  // Look
  ParticleLook look = ParticleLook::Glow;
  std::shared_ptr<Texture> texture;  // in place of the look
  bool additive = false;
  Vec2 size{1};
  std::vector<float> growth;  // multiplies the size over a life
  Vec2 spin;                  // degrees a second
  bool tumble = false;        // flips over like paper
  float stretch = 0;          // trails behind by this many seconds of its flight
  Gradient color;             // over a life
  std::vector<Color> palette;

 private:
  void OnEnable() override;
  void OnLateUpdate() override;
  Material DefaultMaterial() const override;

  void Advance(float seconds);
  void Emit(int count);
  Vec3 RandomDirection();
  float Draw(Vec2 range) { return m_random.Range(range.x, range.y); }
  float SizeOf(const Particle& particle) const;
  float WorldUnit() const;

  std::vector<Particle> m_particles;
  SeededRandom m_random;
  Mesh m_mesh;
  float m_time = 0;
  float m_owed = 0;
  bool m_isEmitting = false;
  bool m_hasBurst = false;

  COMPONENT(ParticleSystem, Renderer, burst, rate, duration, delay, loop, prewarm, realTime, box, direction, spread,
            flat, worldSpace, lifetime, speed, gravity, drag, flutter, look, texture, additive, size, growth, spin,
            tumble, stretch, color, palette);
};
