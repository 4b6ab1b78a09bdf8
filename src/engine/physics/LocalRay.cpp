/*
 * Tests a ray against boxes and triangles in a collider's own space. Touches and HitBox both clip
 * the endless line with Cross; Touches then accepts any overlap with the ray's reach, while HitBox
 * needs the entry itself to lie within it. Distances count in lengths of direction, which need not
 * be 1.
 */
#include "engine/physics/LocalRay.h"

#include <algorithm>
#include <utility>

namespace {

// Each triangle reaches this share of its size over its edges, so that no ray slips between two that meet.
constexpr double kEdgeOverlap = 2e-4;

// The stretch of an endless line that lies within a box.
struct Crossing {
  LocalHit entry{.distance = -kInfinity};
  double exitDistance = kInfinity;
};

// Each axis allows a stretch of the line, and the box holds what all three share. From (-3, 0, 0)
// along (2, 0, 0), a box from -1 to 1 is entered at 1 and left at 2.
std::optional<Crossing> Cross(const LocalRay& ray, const glm::dvec3& min, const glm::dvec3& max) {
  Crossing crossing;
  for (int axis = 0; axis < 3; ++axis) {
    const double start = ray.origin[axis];
    const double pace = ray.direction[axis];
    // Parallel to this pair of faces, the line is either outside them for good or not limited by
    // them; dividing would fail.
    if (pace == 0) {
      if (start < min[axis] || start > max[axis]) return std::nullopt;
      continue;
    }
    const auto [near, far] = std::minmax({(min[axis] - start) / pace, (max[axis] - start) / pace});
    if (near > crossing.entry.distance) {
      crossing.entry = {.distance = near};
      crossing.entry.normal[axis] = -pace;
    }
    crossing.exitDistance = std::min(crossing.exitDistance, far);
  }
  return crossing.entry.distance <= crossing.exitDistance ? std::optional(crossing) : std::nullopt;
}

}  // namespace

bool LocalRay::Touches(const Bounds& box) const {
  // HitTriangle accepts points slightly past an edge, so the box grows too, or such hits would be
  // lost.
  const double margin = 2 * kEdgeOverlap * glm::length(box.Size());
  const std::optional<Crossing> crossing = Cross(*this, glm::dvec3(box.min) - margin, glm::dvec3(box.max) + margin);
  return crossing && crossing->exitDistance >= 0 && crossing->entry.distance <= maxDistance;
}

std::optional<LocalHit> LocalRay::HitBox(const Bounds& box) const {
  const std::optional<Crossing> crossing = Cross(*this, box.min, box.max);
  if (!crossing || crossing->entry.distance < 0 || crossing->entry.distance > maxDistance) return std::nullopt;
  return crossing->entry;
}

std::optional<LocalHit> LocalRay::HitTriangle(Vec3 a, Vec3 b, Vec3 c) const {
  const glm::dvec3 towardsB = glm::dvec3(b) - glm::dvec3(a);
  const glm::dvec3 towardsC = glm::dvec3(c) - glm::dvec3(a);
  const glm::dvec3 normal = glm::cross(towardsB, towardsC);
  const double approach = -glm::dot(direction, normal);
  // Zero for a parallel ray or a triangle without area, negative from behind.
  if (approach <= 0) return std::nullopt;

  const glm::dvec3 fromA = origin - glm::dvec3(a);
  const double distance = glm::dot(fromA, normal) / approach;
  if (distance < 0 || distance > maxDistance) return std::nullopt;

  const glm::dvec3 across = glm::cross(fromA, direction);
  // The weights of b and c at the hit; a has the rest. Inside the triangle none of the three is
  // negative.
  const double shareB = glm::dot(towardsC, across) / approach;
  const double shareC = -glm::dot(towardsB, across) / approach;
  if (std::min({shareB, shareC, 1 - shareB - shareC}) < -kEdgeOverlap) return std::nullopt;
  return LocalHit{distance, normal};
}
