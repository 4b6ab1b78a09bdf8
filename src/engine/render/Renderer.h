#pragma once

#include <memory>

#include "base/Event.h"
#include "engine/animation/Tintable.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Camera;
class Mesh;
class View;

// Base of everything that cameras see in the world.
class Renderer : public Component, public Tintable {
 public:
  // Changing the shared material changes every object that has it; OwnMaterial makes this one a copy first.
  const std::shared_ptr<Material>& SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  Material& OwnMaterial();

  Color GetColor() const override { return SharedMaterial()->color; }
  void SetColor(const Color& color) override { OwnMaterial().color = color; }

  virtual Bounds WorldBounds() const = 0;

  // The triangles to draw, and where they stand. Asked for only when a frame is drawn; may be null.
  virtual const Mesh* Geometry(const View& view) = 0;
  virtual Mat4 Placement() const { return Node().WorldMatrix(); }
  // A few triangles made afresh for each frame, which a pass may join with those of others that look the same into
  // one draw call.
  virtual bool JoinsOthers() const { return false; }

  // Raised for each camera that has this in sight, before it draws anything.
  Event<void(const Camera&)> aboutToDraw;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // For a renderer that has been given none.
  virtual Material DefaultMaterial() const { return Material(); }

  mutable std::shared_ptr<Material> m_material;

  COMPONENT(Renderer, Component, m_material);
};
