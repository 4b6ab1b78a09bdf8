#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/scene/Roster.h"

namespace {

// A flight is cast in pieces, end to end; a surface just where two meet must not be lost to rounding.
constexpr double kExtraReach = 1e-4;

}  // namespace

std::optional<RayHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
  const glm::dmat3 axes(Node().WorldMatrix());
  if (glm::determinant(axes) == 0) return std::nullopt;
  const glm::dmat3 toLocal = glm::inverse(axes);
  const std::optional<LocalHit> hit = Intersect({toLocal * (glm::dvec3(ray.origin) - glm::dvec3(Node().Position())),
                                                 toLocal * glm::dvec3(ray.direction), maxDistance + kExtraReach});
  if (!hit) return std::nullopt;
  const float distance = std::min(static_cast<float>(hit->distance), maxDistance);
  return RayHit{const_cast<Collider*>(this), ray.At(distance), glm::normalize(glm::transpose(toLocal) * hit->normal),
                distance};
}

Bounds Collider::WorldBounds() const { return LocalBounds().Transformed(Node().WorldMatrix()); }

void Collider::OnEnable() { Roster<Collider>::Join(*this); }
void Collider::OnDisable() { Roster<Collider>::Leave(*this); }
