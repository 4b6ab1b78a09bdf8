#pragma once

#include <array>
#include <span>

#include "base/Ref.h"
#include "engine/archives/Asset.h"
#include "engine/render/MeshData.h"

// Triangles that renderers and colliders share.
class Mesh : public Asset, public Trackable {
 public:
  // A triangle whose corners sway along the world's x as it is drawn, each by at most its share of the full reach
  // (a blade's foot not at all): its place in the section, where it rests, and the length of its normal's cross
  // product and of its two edges from the first corner, from which a pass bounds how far the sway can turn it.
  struct SwayingFace {
    uint32_t triangle = 0;
    std::array<Vec3, 3> corners;
    std::array<float, 3> sways{};
    float normalLength = 0;
    float edges = 0;
  };

  // Triangles that lie near each other and are culled together.
  struct Section {
    std::vector<uint32_t> indices;
    Bounds bounds;
    bool isTranslucent = false;  // by their vertex colours: shadows, halos, glass
    // In a mesh of many sections, or a section of a few hundred triangles: each triangle's plane, as its unit normal
    // and that normal's dot product with its corners (all zero for one without area), where it rests; the bounds of
    // each run of kRunSize triangles in their order; and, in their order too, the triangles whose shape moves as they
    // are drawn (swaying in the breeze). So a pass can leave out those that face away or lie outside.
    std::vector<Vec4> faces;
    std::vector<Bounds> runs;
    std::vector<SwayingFace> swaying;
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
