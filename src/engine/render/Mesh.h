#pragma once

#include <span>

#include "base/Ref.h"
#include "engine/archives/Asset.h"
#include "engine/render/MeshData.h"

// Triangles that renderers and colliders share.
class Mesh : public Asset, public Trackable {
 public:
  // Triangles that lie near each other and are culled together.
  struct Section {
    std::vector<uint32_t> indices;
    Bounds bounds;
    bool isTranslucent = false;  // by their vertex colours: shadows, halos, glass
  };

  Mesh() = default;
  explicit Mesh(MeshData data);

  const MeshData& Data() const { return m_data; }
  const Bounds& LocalBounds() const { return m_bounds; }
  // Worked out when first asked for.
  std::span<const Section> Sections() const;

  void SetData(MeshData data);
  // Moves with each change of data.
  int Revision() const { return m_revision; }

 private:
  MeshData m_data;
  Bounds m_bounds;
  mutable std::vector<Section> m_sections;
  int m_revision = 0;
};
