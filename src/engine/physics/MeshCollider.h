#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

// The front faces of a mesh: the one that its object shows, unless `collisionMesh` names another.
class MeshCollider final : public Collider {
 public:
  int TriangleCount() const;
  // The corners, in the world; (b - a) x (c - a) points out of the front.
  std::array<Vec3, 3> WorldTriangle(int index) const;

  std::shared_ptr<Mesh> collisionMesh;

 private:
  void Validate() const override;
  Bounds LocalBounds() const override;
  std::optional<LocalHit> Intersect(const LocalRay& ray) override;
  std::shared_ptr<Mesh> Shape() const;
  void MeasureBatches(const std::shared_ptr<Mesh>& shape);

  // The bounds of short runs of triangles, so that a ray can pass over most of a terrain.
  std::vector<Bounds> m_batches;
  std::shared_ptr<Mesh> m_measuredShape;

  COMPONENT(MeshCollider, Collider, collisionMesh);
};
