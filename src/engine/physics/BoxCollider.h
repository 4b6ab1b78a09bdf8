#pragma once

#include "engine/physics/Collider.h"

// A box that moves, turns and scales with its object.
class BoxCollider final : public Collider {
 public:
  Vec3 center{0};
  Vec3 size{1};

 private:
  Bounds LocalBounds() const override;
  std::optional<LocalHit> Intersect(const LocalRay& ray) const override;

  COMPONENT(BoxCollider, Collider, center, size);
};
