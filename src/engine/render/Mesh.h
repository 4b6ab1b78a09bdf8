#pragma once

#include "engine/archives/Asset.h"
#include "engine/render/MeshData.h"

// Triangles that renderers and colliders share.
class Mesh : public Asset {
 public:
  explicit Mesh(MeshData data);

  const MeshData& Data() const { return m_data; }
  const Bounds& LocalBounds() const { return m_bounds; }

 private:
  MeshData m_data;
  Bounds m_bounds;
};
