/*
 * Finds where a ray first meets the front of a mesh by trying the triangles of each section whose
 * bounds it touches. Shape() chooses the mesh anew on each call, so a changed collisionMesh or
 * renderer mesh counts at once.
 */
#include "engine/physics/MeshCollider.h"

#include <stdexcept>

#include "engine/render/MeshRenderer.h"

namespace {

// Three indices in a row make a triangle: number 2 uses indices 6, 7 and 8.
std::array<Vec3, 3> Corners(const Mesh& mesh, const std::vector<uint32_t>& indices, size_t triangle) {
  const auto corner = [&](size_t index) { return mesh.Data().vertices[indices[triangle * 3 + index]].position; };
  return {corner(0), corner(1), corner(2)};
}

}  // namespace

int MeshCollider::TriangleCount() const { return Shape() ? static_cast<int>(Shape()->Data().indices.size() / 3) : 0; }

std::array<Vec3, 3> MeshCollider::WorldTriangle(int index) const {
  // Without a mesh the count is 0, so every index throws before Shape() is dereferenced.
  if (index < 0 || index >= TriangleCount()) throw std::out_of_range(Node().Path() + " has no such triangle");
  std::array<Vec3, 3> corners = Corners(*Shape(), Shape()->Data().indices, index);
  for (Vec3& corner : corners) corner = Node().ToWorldPoint(corner);
  return corners;
}

void MeshCollider::Validate() const {
  if (!Shape()) throw std::runtime_error("a MeshCollider needs a <Mesh> or a collisionMesh");
}

Bounds MeshCollider::LocalBounds() const { return Shape() ? Shape()->LocalBounds() : Bounds(); }

std::optional<LocalHit> MeshCollider::Intersect(const LocalRay& ray) const {
  const Mesh* shape = Shape();
  // The bounds of the whole mesh come first, to spare a ray that misses it the walk through the
  // sections.
  if (!shape || !ray.Touches(shape->LocalBounds())) return std::nullopt;

  std::optional<LocalHit> nearest;
  for (const Mesh::Section& section : shape->Sections()) {
    if (!ray.Touches(section.bounds)) continue;
    for (size_t triangle = 0; triangle < section.indices.size() / 3; ++triangle) {
      const auto [a, b, c] = Corners(*shape, section.indices, triangle);
      const std::optional<LocalHit> hit = ray.HitTriangle(a, b, c);
      // Of two hits at the same distance, the earlier triangle's stays.
      if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
  }
  return nearest;
}

// Null when there is neither a collisionMesh nor a renderer with a mesh, so callers must check.
const Mesh* MeshCollider::Shape() const {
  if (collisionMesh) return collisionMesh.get();
  const MeshRenderer* renderer = GetComponent<MeshRenderer>();
  return renderer ? renderer->mesh.get() : nullptr;
}
