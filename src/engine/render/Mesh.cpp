#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t kSmallMesh = 1500;  // triangles; such a mesh is not worth culling piece by piece
constexpr size_t kSectionSize = 96;

struct Triangle {
  std::array<uint32_t, 3> indices;
  Vec3 centre;
};

void Divide(std::span<Triangle> triangles, size_t limit, const std::function<void(std::span<Triangle>)>& emit) {
  if (triangles.empty()) return;
  if (triangles.size() <= limit) return emit(triangles);

  Bounds spread;
  for (const Triangle& triangle : triangles) spread.Add(triangle.centre);
  const Vec3 size = spread.Size();
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  // Stable, so that triangles which share vertices stay neighbours.
  const auto upper = std::ranges::stable_partition(
      triangles, [middle = spread.Center()[axis], axis](const Triangle& each) { return each.centre[axis] < middle; });
  if (upper.empty() || upper.size() == triangles.size()) return emit(triangles);
  Divide(triangles.first(triangles.size() - upper.size()), limit, emit);
  Divide(triangles.last(upper.size()), limit, emit);
}

}  // namespace

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

void Mesh::SetData(MeshData data) {
  m_data = std::move(data);
  m_bounds = m_data.ComputeBounds();
  m_sections.clear();
  m_indexCount = m_data.indices.size();
  m_isOnlyOnCard = false;
  ++m_revision;
}

void Mesh::Uploaded() const {
  if (!m_keepsOnlyOnCard || m_isOnlyOnCard) return;
  Sections();
  m_data = {};
  m_isOnlyOnCard = true;
}

std::span<const Mesh::Section> Mesh::Sections() const {
  if (!m_sections.empty() || m_isOnlyOnCard) return m_sections;

  std::vector<Triangle> solid, translucent;
  for (size_t i = 0; i + 2 < m_data.indices.size(); i += 3) {
    Triangle triangle{{m_data.indices[i], m_data.indices[i + 1], m_data.indices[i + 2]}};
    bool isSolid = true;
    for (const uint32_t index : triangle.indices) {
      triangle.centre += m_data.vertices[index].position / 3.f;
      isSolid &= m_data.vertices[index].color.a == 255;
    }
    (isSolid ? solid : translucent).push_back(triangle);
  }

  const size_t limit = solid.size() + translucent.size() <= kSmallMesh ? kSmallMesh : kSectionSize;
  for (const bool isTranslucent : {false, true}) {
    Divide(isTranslucent ? translucent : solid, limit, [&](std::span<Triangle> triangles) {
      Section& section = m_sections.emplace_back(Section{.isTranslucent = isTranslucent});
      for (const Triangle& triangle : triangles) {
        for (const uint32_t index : triangle.indices) {
          section.indices.push_back(index);
          section.bounds.Add(m_data.vertices[index].position);
        }
      }
    });
  }
  return m_sections;
}
