#include "engine/render/Mesh.h"

#include <algorithm>
#include <array>

namespace {

constexpr size_t kSmallMesh = 1500;  // triangles; such a mesh is not worth culling piece by piece
// But one of a few hundred, such as the bow or the arm, still gains from leaving out what faces away or lies outside
// the picture, a run at a time: the driver would work out every corner of those first.
constexpr size_t kWorthCulling = 200;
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

// A swaying corner moves as it is drawn, so neither the triangle's facing nor its run's bounds are known ahead: such a
// run counts as being wherever its section is, and such a triangle keeps where it rests, for the pass to bound its
// facing by the most that it sways.
void Mesh::DescribeTriangles(Section& section) const {
  const size_t count = section.indices.size() / 3;
  section.faces.reserve(count);
  section.runs.reserve((count + kRunSize - 1) / kRunSize);
  for (size_t first = 0; first < count; first += kRunSize) {
    Bounds& run = section.runs.emplace_back();
    bool sways = false;
    for (size_t triangle = first; triangle < std::min(first + kRunSize, count); ++triangle) {
      const uint32_t* corners = &section.indices[3 * triangle];
      std::array<Vec3, 3> at;
      std::array<float, 3> cornerSways;
      uint8_t sway = 0;
      for (int corner = 0; corner < 3; ++corner) {
        const Vertex& vertex = m_data.vertices[corners[corner]];
        at[corner] = vertex.position;
        cornerSways[corner] = static_cast<float>(vertex.finish.sway) / 255;
        sway = std::max(sway, vertex.finish.sway);
        run.Add(vertex.position);
      }
      const Vec3 normal = glm::cross(at[1] - at[0], at[2] - at[0]);
      const float length = glm::length(normal);
      section.faces.push_back(length > 0 ? Vec4(normal / length, glm::dot(normal / length, at[0])) : Vec4(0));
      if (sway != 0 && length > 0) {
        section.swaying.push_back({.triangle = static_cast<uint32_t>(triangle),
                                   .corners = at,
                                   .sways = cornerSways,
                                   .normalLength = length,
                                   .edges = glm::distance(at[1], at[0]) + glm::distance(at[2], at[0])});
      }
      sways |= sway != 0;
    }
    if (sways) run = section.bounds;
  }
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

  const bool isSmall = solid.size() + translucent.size() <= kSmallMesh;
  for (const bool isTranslucent : {false, true}) {
    Divide(isTranslucent ? translucent : solid, isSmall ? kSmallMesh : kSectionSize,
           [&](std::span<Triangle> triangles) {
             Section& section = m_sections.emplace_back(Section{.isTranslucent = isTranslucent});
             for (const Triangle& triangle : triangles) {
               for (const uint32_t index : triangle.indices) {
                 section.indices.push_back(index);
                 section.bounds.Add(m_data.vertices[index].position);
               }
             }
             if (!isSmall || triangles.size() >= kWorthCulling) DescribeTriangles(section);
           });
  }
  return m_sections;
}
