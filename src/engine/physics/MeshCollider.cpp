#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/MeshRenderer.h"

namespace {

constexpr int kBatchSize = 32;

int CountTriangles(const Mesh& mesh) { return static_cast<int>(mesh.Data().indices.size() / 3); }

std::array<Vec3, 3> Corners(const Mesh& mesh, int triangle) {
  const auto corner = [&](int index) {
    return mesh.Data().vertices[mesh.Data().indices[triangle * 3 + index]].position;
  };
  return {corner(0), corner(1), corner(2)};
}

}  // namespace

int MeshCollider::TriangleCount() const { return Shape() ? CountTriangles(*Shape()) : 0; }

std::array<Vec3, 3> MeshCollider::WorldTriangle(int index) const {
  if (index < 0 || index >= TriangleCount()) throw std::out_of_range(Node().Path() + " has no such triangle");
  std::array<Vec3, 3> corners = Corners(*Shape(), index);
  for (Vec3& corner : corners) corner = Node().ToWorldPoint(corner);
  return corners;
}

void MeshCollider::Validate() const {
  if (!Shape()) throw std::runtime_error("a MeshCollider needs a <Mesh> or a collisionMesh");
}

Bounds MeshCollider::LocalBounds() const { return Shape() ? Shape()->LocalBounds() : Bounds(); }

std::optional<LocalHit> MeshCollider::Intersect(const LocalRay& ray) {
  const std::shared_ptr<Mesh> shape = Shape();
  if (!shape || !ray.Touches(shape->LocalBounds())) return std::nullopt;
  if (shape != m_measuredShape) MeasureBatches(shape);

  std::optional<LocalHit> nearest;
  const int count = CountTriangles(*shape);
  for (int first = 0; first < count; first += kBatchSize) {
    if (!ray.Touches(m_batches[first / kBatchSize])) continue;
    for (int triangle = first; triangle < std::min(first + kBatchSize, count); ++triangle) {
      const auto [a, b, c] = Corners(*shape, triangle);
      const std::optional<LocalHit> hit = ray.HitTriangle(a, b, c);
      if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
  }
  return nearest;
}

std::shared_ptr<Mesh> MeshCollider::Shape() const {
  if (collisionMesh) return collisionMesh;
  const MeshRenderer* renderer = GetComponent<MeshRenderer>();
  return renderer ? renderer->mesh : nullptr;
}

void MeshCollider::MeasureBatches(const std::shared_ptr<Mesh>& shape) {
  m_measuredShape = shape;
  m_batches.clear();
  for (int triangle = 0; triangle < CountTriangles(*shape); ++triangle) {
    if (triangle % kBatchSize == 0) m_batches.emplace_back();
    for (const Vec3& corner : Corners(*shape, triangle)) m_batches.back().Add(corner);
  }
}
