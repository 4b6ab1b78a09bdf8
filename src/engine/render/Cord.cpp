/*
 * Builds a cord in world space as one flat strip for each pair of neighbouring objects, turned
 * toward the eye anew at every call.
 */
#include "engine/render/Cord.h"

#include "engine/render/View.h"

Bounds Cord::WorldBounds() const {
  Bounds bounds;
  for (const SceneObject* point : through) {
    if (point) bounds.Add(Bounds{point->Position() - WorldWidth(), point->Position() + WorldWidth()});
  }
  return bounds;
}

// A ribbon that faces the eye, with feathered sides: a line this thin would crawl even with smoothed edges.
const Mesh* Cord::Geometry(const View& view) {
  constexpr float kSides[] = {-0.8f, -0.25f, 0.25f, 0.8f};
  MeshData data;
  for (size_t i = 1; i < through.size(); ++i) {
    // A null object leaves a gap on both its sides; fewer than two objects give an empty mesh.
    if (!through[i - 1] || !through[i]) continue;
    const Vec3 from = through[i - 1]->Position(), to = through[i]->Position();
    const Vec3 across = Math::Normalized(glm::cross(to - from, from - view.eye)) * WorldWidth();
    for (const Vec3& end : {from, to}) {
      for (const float side : kSides) {
        // The outer corners are clear and the inner ones full, so a width of 0.02 is solid to
        // 0.005 from the middle and fades out at 0.016.
        const Color tint = std::abs(side) > 0.5f ? color.WithAlpha(0) : color;
        data.vertices.push_back({.position = end + across * side, .color = Color32::From(tint)});
      }
    }
    data.JoinGrid(1, std::ssize(kSides) - 1);
  }
  m_mesh.SetData(std::move(data));
  return &m_mesh;
}
