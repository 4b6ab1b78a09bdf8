#include "engine/render/shapes/GroundShadow.h"

#include <algorithm>

namespace {

constexpr size_t kMostCorners = 7;
// Far off a patch lies a few pixels deep, where its feathered outline shows no corners: from this far from the mesh's
// origin (where a landscape's archer stands) on, it has fewer.
constexpr size_t kMostFarCorners = 5;
constexpr float kFar = 40;
// Farther still it is a pixel or two deep, a soft band whose ends are all that shows.
constexpr size_t kMostFartherCorners = 4;
constexpr float kFarther = 100;
constexpr float kLift = 0.03f;
constexpr float kFeather = 0.3f;  // to each side of the outline, as a share of its inner radius

float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Anticlockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  std::vector<Vec2> hull;
  for (int half = 0; half < 2; ++half) {
    const size_t first = hull.size();
    for (const Vec2& point : points) {
      while (hull.size() >= first + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

void DropFlattestCorner(std::vector<Vec2>& outline) {
  const size_t count = outline.size();
  const auto area = [&](size_t i) {
    return Turn(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
  };
  size_t flattest = 0;
  for (size_t i = 1; i < count; ++i) {
    if (area(i) < area(flattest)) flattest = i;
  }
  outline.erase(outline.begin() + flattest);
}

}  // namespace

MeshData GroundShadow::Cast(std::span<const Vertex> caster, const std::function<float(Vec2)>& groundAt) const {
  if (caster.empty()) return {};
  std::vector<Vec2> points;
  for (const Vertex& vertex : caster) {
    const Vec2 below(vertex.position.x, vertex.position.z);
    points.push_back(below + slant * std::max(vertex.position.y - groundAt(below), 0.f));
  }
  std::vector<Vec2> outline = ConvexHull(std::move(points));
  if (outline.size() < 3) return {};
  Vec2 middle;
  for (const Vec2& corner : outline) middle += corner / static_cast<float>(outline.size());
  const float away = glm::length(middle);
  const size_t most = away >= kFarther ? kMostFartherCorners : away >= kFar ? kMostFarCorners : kMostCorners;
  while (outline.size() > most) DropFlattestCorner(outline);

  const auto count = static_cast<uint32_t>(outline.size());
  Vec2 centre;
  float area = 0, perimeter = 0;
  for (uint32_t i = 0; i < count; ++i) {
    centre += outline[i] / static_cast<float>(count);
    area += Turn(outline[0], outline[i], outline[(i + 1) % count]) / 2;
    perimeter += glm::distance(outline[i], outline[(i + 1) % count]);
  }
  const float feather = kFeather * 2 * area / perimeter;

  MeshData mesh;
  for (const float side : {-1.f, 1.f}) {
    for (uint32_t i = 0; i <= count; ++i) {
      const Vec2 corner = outline[i % count];
      const Vec2 place = corner + Math::Normalized(corner - centre) * feather * side;
      mesh.vertices.push_back({.position = {place.x, groundAt(place) + kLift, place.y},
                               .color = Color32::From(side < 0 ? color : color.WithAlpha(0)),
                               .finish = {.glow = 255}});
    }
  }
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t outer = i + count + 1;
    mesh.indices.insert(mesh.indices.end(), {i, i + 1, outer + 1, i, outer + 1, outer});
    if (i >= 2) mesh.indices.insert(mesh.indices.end(), {0, i, i - 1});
  }
  return mesh;
}
