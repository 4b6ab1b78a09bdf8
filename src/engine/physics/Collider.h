#pragma once

#include <optional>

#include "engine/physics/LocalRay.h"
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
  // Against this shape alone, enabled or not.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;
  Bounds WorldBounds() const;

  bool isTrigger = false;

 protected:
  virtual Bounds LocalBounds() const = 0;
  virtual std::optional<LocalHit> Intersect(const LocalRay& ray) const = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  COMPONENT(Collider, Component, isTrigger);
};
