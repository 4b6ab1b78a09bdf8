#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

// Shows a mesh. A <Mesh> element adds one to its object.
class MeshRenderer : public Renderer {
 public:
  Bounds WorldBounds() const override;
  const Mesh* Geometry(const View&) override { return mesh.get(); }

  std::shared_ptr<Mesh> mesh;

  COMPONENT(MeshRenderer, Renderer, mesh);
};
