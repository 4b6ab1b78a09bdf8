/*
 * Casts a ray against the colliders in the Roster and sorts the hits by distance. Raycast takes
 * the first hit from RaycastAll, so it tests just as many colliders.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/scene/Roster.h"

namespace Physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, Triggers triggers) {
  const std::vector<RayHit> hits = RaycastAll(origin, direction, maxDistance, triggers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, Triggers triggers) {
  const Ray ray{origin, Math::Normalized(direction)};
  // The point at distance 1 depends on both origin and direction, so a NaN in either shows up
  // there.
  const bool isRay = ray.direction != Vec3(0) && !glm::any(glm::isnan(ray.At(1)));
  if (!isRay) return {};

  std::vector<RayHit> hits;
  for (const Collider* collider : Roster<Collider>::Members()) {
    if (collider->isTrigger && triggers == Triggers::Ignore) continue;
    if (const std::optional<RayHit> hit = collider->Raycast(ray, maxDistance)) hits.push_back(*hit);
  }
  // Stable, so colliders hit at equal distances keep their Roster order.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

}  // namespace Physics
