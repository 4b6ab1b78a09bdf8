/*
 * Boxes the mesh in world space, or gives default bounds without one.
 */
#include "engine/render/MeshRenderer.h"

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(Node().WorldMatrix()) : Bounds();
}
