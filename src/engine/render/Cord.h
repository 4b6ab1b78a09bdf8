/*
 * Declares a renderer that strings a ribbon through scene objects.
 */
#pragma once

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

// A taut string through some objects, wherever they go.
class Cord final : public Renderer {
 public:
  Bounds WorldBounds() const override;
  const Mesh* Geometry(const View& view) override;
  // The vertices are in world space already, so the object's own placement must not move them
  // again.
  Mat4 Placement() const override { return Mat4(1); }

  std::vector<Ref<SceneObject>> through;
  float width = 0.02f;
  Color color;

 private:
  // The faded sides need blending.
  Material DefaultMaterial() const override { return Material("Transparent"); }

  float WorldWidth() const { return width * std::abs(Node().WorldScale().y); }

  Mesh m_mesh;

  COMPONENT(Cord, Renderer, through, width, color);
};
