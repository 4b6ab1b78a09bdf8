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
    // In a mesh of many sections, or a section of a few hundred triangles: each triangle's plane, as its unit normal
    // and that normal's dot product with its corners, or zero where its shape moves as it is drawn (swaying in the
    // breeze); and the bounds of each run of kRunSize triangles in their order, so that a pass can leave out those that
    // face away or lie outside.
    std::vector<Vec4> faces;
    std::vector<Bounds> runs;
  };
  static constexpr size_t kRunSize = 8;

  Mesh() = default;
  explicit Mesh(MeshData data);

  const MeshData& Data() const { return m_data; }
  const Bounds& LocalBounds() const { return m_bounds; }
  // Worked out when first asked for.
  std::span<const Section> Sections() const;

  void SetData(MeshData data);
  // Moves with each change of data.
  int Revision() const { return m_revision; }
  // The data's, also once it is only on the card.
  size_t IndexCount() const { return m_indexCount; }

  // For a mesh that only renderers read: once the card has its copy, the vertices and indices in memory are let go,
  // and only what culling reads stays, the bounds and the sections.
  void KeepOnlyOnCard() { m_keepsOnlyOnCard = true; }
  bool IsOnlyOnCard() const { return m_isOnlyOnCard; }
  // Called by the card's copy once it has the data.
  void Uploaded() const;

 private:
  void DescribeTriangles(Section& section) const;

  mutable MeshData m_data;
  Bounds m_bounds;
  mutable std::vector<Section> m_sections;
  size_t m_indexCount = 0;
  int m_revision = 0;
  bool m_keepsOnlyOnCard = false;
  mutable bool m_isOnlyOnCard = false;
};
