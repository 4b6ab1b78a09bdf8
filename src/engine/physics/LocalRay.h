#pragma once

#include <optional>

#include "base/Math.h"

struct LocalHit {
  double distance = 0;
  glm::dvec3 normal{0};  // of any length
};

// A ray in the space of a collider. Its direction carries the object's scale, so distances stay those of the world.
// Doubles keep a millimetre sharp from the far end of a field.
struct LocalRay {
  // Whether any of the ray lies in the box or grazes it.
  bool Touches(const Bounds& box) const;
  // Where it enters; none when it starts inside.
  std::optional<LocalHit> HitBox(const Bounds& box) const;
  // Only from the side that (b - a) x (c - a) points to.
  std::optional<LocalHit> HitTriangle(Vec3 a, Vec3 b, Vec3 c) const;

  glm::dvec3 origin{0};
  glm::dvec3 direction{0};
  double maxDistance = 0;
};
