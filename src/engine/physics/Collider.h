#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Collider;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

// A shape that rays can hit, from outside, while it is active and enabled. Its tag is its object's.
class Collider : public Component {
 public:
  virtual std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const = 0;
  virtual Bounds WorldBounds() const = 0;

  bool isTrigger = false;

  COMPONENT(Collider, Component, isTrigger);
};
