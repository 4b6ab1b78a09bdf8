#pragma once

#include <array>
#include <memory>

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
  std::optional<LocalHit> Intersect(const LocalRay& ray) const override;
  const Mesh* Shape() const;

  COMPONENT(MeshCollider, Collider, collisionMesh);
};
