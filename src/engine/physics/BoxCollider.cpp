/*
 * Describes a box by its center and size, where a negative size acts as positive.
 */
#include "engine/physics/BoxCollider.h"

Bounds BoxCollider::LocalBounds() const {
  const Vec3 half = glm::abs(size) / 2.f;
  return {center - half, center + half};
}

std::optional<LocalHit> BoxCollider::Intersect(const LocalRay& ray) const { return ray.HitBox(LocalBounds()); }
