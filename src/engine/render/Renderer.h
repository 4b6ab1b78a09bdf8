#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Camera;

// Base of everything that cameras see in the world.
class Renderer : public Component {
 public:
  // Changing the shared material changes every object that has it; OwnMaterial makes this one a copy first.
  const std::shared_ptr<Material>& SharedMaterial() const { return m_material; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  Material& OwnMaterial();

  virtual Bounds WorldBounds() const = 0;

 protected:
  std::shared_ptr<Material> m_material;

  COMPONENT(Renderer, Component, m_material);
};
