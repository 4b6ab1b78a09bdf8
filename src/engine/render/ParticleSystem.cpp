/*
 * Simulates particles and turns them into quads that face the view. Each late update first moves
 * what is in the air and then emits by burst and rate; Geometry rebuilds the mesh from that state
 * for the view it is given. With worldSpace set, particles are stored in world coordinates from
 * birth, otherwise in the object's own, and movement, bounds and drawing each allow for the
 * difference. Play seeds the random numbers and resets the clock before emission begins.
 */
#include "engine/render/ParticleSystem.h"

#include "base/PerRun.h"
#include "engine/render/View.h"
#include "engine/scene/Time.h"

namespace {

// Emission stops at this many living particles, and the surplus is dropped rather than postponed.
constexpr size_t kMostParticles = 1000;
constexpr float kPrewarmStep = 0.1f;

// Particles have chance of their own, so that showing an effect never changes how a match goes.
struct ParticleSeeds {
  // Goes up with each Play, so two effects in one run start from different seeds.
  uint64_t next = 1;
};

}  // namespace

void ParticleSystem::Play() {
  m_random = SeededRandom(PerRun<ParticleSeeds>().next++);
  // Negative while the delay runs; Advance emits nothing until the clock reaches 0.
  m_time = -delay;
  m_owed = 0;
  m_isEmitting = true;
  m_hasBurst = false;
  if (!prewarm) return;
  // Only prewarming empties the air here; otherwise Play leaves earlier particles to live on,
  // which is why OnEnable clears them itself.
  Clear();
  // A longest lifetime of 1 takes about ten steps of 0.1. The delay uses up some of them, since
  // the clock starts below 0.
  for (float warmed = 0; warmed < StartLifetime(); warmed += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::Stop() { m_isEmitting = false; }

void ParticleSystem::Clear() { m_particles.clear(); }

bool ParticleSystem::IsPlaying() const { return IsActiveAndEnabled() && (m_isEmitting || !m_particles.empty()); }

float ParticleSystem::StartLifetime() const { return std::max(lifetime.x, lifetime.y); }

void ParticleSystem::OnEnable() {
  Super::OnEnable();
  Clear();
  Play();
}

void ParticleSystem::OnLateUpdate() { Advance(realTime ? Time::UnscaledDelta() : Time::Delta()); }

Material ParticleSystem::DefaultMaterial() const {
  Material material(additive ? "Additive" : "Transparent");
  material.texture = texture ? texture : TextureOf(look);
  return material;
}

void ParticleSystem::Advance(float seconds) {
  if (!m_particles.empty()) {
    // Gravity is given in the object's units, so velocities held in world space need it scaled.
    const Vec3 fall = gravity * seconds * (worldSpace ? WorldUnit() : 1);
    // Exponential, so the loss does not depend on the frame rate: two steps of 0.05 slow a
    // particle as much as one of 0.1.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : m_particles) {
      particle.age += seconds;
      particle.velocity = (particle.velocity + fall) * slowing;
      particle.position += particle.velocity * seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  }

  m_time += seconds;
  if (!m_isEmitting || m_time < 0) return;
  // The exchange hands back the old flag, so the burst comes once a round, in the first step that
  // finds the clock at 0 or later.
  if (!std::exchange(m_hasBurst, true)) Emit(burst);
  // The fraction is carried over: a rate of 30 over 0.05 seconds owes 1.5, so one particle comes
  // now and the half waits for the next step.
  m_owed += rate * seconds;
  Emit(static_cast<int>(m_owed));
  m_owed -= std::floor(m_owed);
  if (m_time >= duration) {
    // Without loop this round was the last, though the particles in the air go on until their
    // lifetimes end.
    m_time = 0;
    m_hasBurst = false;
    m_isEmitting = loop;
  }
}

void ParticleSystem::Emit(int count) {
  for (; count > 0 && m_particles.size() < kMostParticles; --count) {
    const Vec2 half(-0.5f, 0.5f);
    // Braces are evaluated in order, so one seed gives the same particles again; moving a field or
    // adding a draw changes the look of every effect.
    Particle particle{
        .position = box * Vec3{Draw(half), Draw(half), Draw(half)},
        .velocity = RandomDirection(),
        .lifetime = Draw(lifetime),
        .size = Draw(size),
        .angle = spin == Vec2(0) ? 0 : Draw({0, 360}),
        .spin = Draw(spin),
        .phase = Draw({0, 100}),
        .color = palette.empty() ? Color() : palette[m_random.Range(0, static_cast<int>(palette.size()))],
    };
    particle.velocity *= Draw(speed);
    if (worldSpace) {
      particle.position = Node().ToWorldPoint(particle.position);
      // With a w of 0 the object's position is left out, while its rotation and scale still apply.
      particle.velocity = Node().WorldMatrix() * Vec4(particle.velocity, 0);
    }
    m_particles.push_back(particle);
  }
}

Vec3 ParticleSystem::RandomDirection() {
  const Vec3 axis = Math::Normalized(direction);
  if (flat) return Math::AngleAxis(Draw({-spread, spread}), kForward) * axis;
  // Drawing the cosine instead of the angle keeps directions from crowding round the axis. A
  // spread of 180 draws from -1 to 1, the whole sphere; 90 draws from 0 to 1, the half ahead.
  const float along = Draw({std::cos(glm::radians(spread)), 1});
  const float around = Draw({0, glm::two_pi<float>()});
  const Vec2 aside = Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - along * along, 0.f));
  return Math::FromToRotation(kForward, axis) * Vec3(aside, along);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  if (growth.empty()) return particle.size;
  // With growth {0, 1, 0}, a particle a quarter through its life has place 0.5, halfway between
  // the first two entries, and so half its size. At the end of life the index is the last one,
  // hence the min below.
  const float place = Math::Clamp01(particle.age / particle.lifetime) * static_cast<float>(growth.size() - 1);
  const auto index = static_cast<size_t>(place);
  return particle.size * Math::Lerp(growth[index], growth[std::min(index + 1, growth.size() - 1)], glm::fract(place));
}

// Measured along the object's y axis alone and used for every direction.
float ParticleSystem::WorldUnit() const { return glm::length(Vec3(Node().WorldMatrix()[1])); }

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds;
  for (const Particle& particle : m_particles) {
    // A corner lies at most 0.71 of the size from the centre, so the full size covers the quad
    // however it is turned.
    const float reach =
        (SizeOf(particle) + flutter) * (worldSpace ? WorldUnit() : 1) + stretch * glm::length(particle.velocity);
    bounds.Add(particle.position - reach);
    bounds.Add(particle.position + reach);
  }
  return worldSpace ? bounds : bounds.Transformed(Node().WorldMatrix());
}

const Mesh* ParticleSystem::Geometry(const View& view) {
  const Mat4 toWorld = worldSpace ? Mat4(1) : Node().WorldMatrix();
  const float unit = WorldUnit();
  MeshData data;
  for (const Particle& particle : m_particles) {
    // The phase sets both the start and the pace, from 2 to 3 radians a second, so that neighbours
    // do not sway in step.
    const float beat = particle.phase + particle.age * (2 + glm::fract(particle.phase));
    const float half = SizeOf(particle) * unit / 2;
    Vec3 centre = Vec3(toWorld * Vec4(particle.position, 1)) +
                  (view.right * std::sin(beat) + view.up * std::sin(beat * 2) * 0.3f) * flutter * unit;

    const float angle = glm::radians(particle.angle + particle.spin * particle.age);
    Vec2 heading(std::sin(angle), std::cos(angle));
    float tail = 0;
    if (stretch > 0) {
      const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
      const Vec2 seen(glm::dot(velocity, view.right), glm::dot(velocity, view.up));
      tail = glm::length(seen) * stretch / 2;
      // A particle that flies straight at the viewer has no direction in the picture; it keeps the
      // heading from its spin, as a zero vector cannot be normalized.
      if (tail > 0) heading = glm::normalize(seen);
    }
    const Vec3 ahead = view.right * heading.x + view.up * heading.y;
    const Vec3 across = (view.right * heading.y - view.up * heading.x) * half * (tumble ? std::cos(beat * 3) : 1);
    // Moved back by the tail and lengthened by it at both ends, the quad keeps its front edge in
    // place: a half of 1 and a tail of 2 reach from -5 to 1.
    centre -= ahead * tail;

    const Color32 tint = Color32::From(particle.color * color.At(particle.age / particle.lifetime));
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
      const Vec3 corner = centre + across * (uv.x * 2 - 1) + ahead * (half + tail) * (uv.y * 2 - 1);
      data.vertices.push_back({.position = corner, .uv = uv, .color = tint});
    }
    // Joins the last 4 vertices, so it has to come before the next particle adds its own.
    data.JoinGrid(1, 1);
  }
  // The one mesh is refilled by each call, so the pointer shows this view's triangles only until
  // the next.
  m_mesh.SetData(std::move(data));
  return &m_mesh;
}
