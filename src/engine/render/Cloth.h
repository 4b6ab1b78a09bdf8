#pragma once

#include "engine/render/Renderer.h"

// A flag, held along one edge.
class Cloth final : public Renderer {
 public:
  Bounds WorldBounds() const override;

  Vec3 externalAcceleration;
  Vec3 randomAcceleration;

  COMPONENT(Cloth, Renderer, externalAcceleration, randomAcceleration);
};
