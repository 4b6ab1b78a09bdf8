/*
 * Builds up triangle lists: Append copies another mesh in through a transform, JoinGrid adds
 * triangles over vertices that already stand at the end of the list, and ComputeBounds boxes the
 * positions. Indices count from the start of the whole vertex list, so whatever is added is offset
 * by where its vertices begin.
 */
#include "engine/render/MeshData.h"

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const size_t first = vertices.size();
  const glm::mat3 linear(transform);
  // The inverse transpose keeps normals at right angles to their surface under uneven scale. It
  // needs a transform that can be inverted.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  // Copied whole, which grows the list once, and then moved in place.
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (auto placed = vertices.begin() + static_cast<std::ptrdiff_t>(first); placed != vertices.end(); ++placed) {
    placed->position = transform * Vec4(placed->position, 1);
    placed->normal = Math::Normalized(forNormals * placed->normal);
  }

  // An incomplete last triangle is dropped: 7 indices give 2 triangles.
  const size_t triangles = other.indices.size() / 3;
  const size_t firstIndex = indices.size();
  indices.resize(firstIndex + 3 * triangles);
  const auto offset = static_cast<uint32_t>(first);
  const int second = glm::determinant(linear) < 0 ? 2 : 1;  // a mirror turns the triangles round
  const uint32_t* from = other.indices.data();
  uint32_t* to = indices.data() + firstIndex;
  for (size_t triangle = 0; triangle < triangles; ++triangle, from += 3, to += 3) {
    to[0] = offset + from[0];
    to[1] = offset + from[second];
    // Normally the corners go in as 0, 1, 2; under a mirror second is 2, which gives 0, 2, 1 and
    // keeps the front at the front.
    to[2] = offset + from[3 - second];
  }
}

void MeshData::JoinGrid(int rows, int columns) {
  const uint32_t stride = columns + 1;
  // One row and one column make a stride of 2, so the last 4 vertices are joined. Fewer vertices
  // than that would wrap the subtraction.
  const uint32_t first = static_cast<uint32_t>(vertices.size()) - (rows + 1) * stride;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const uint32_t corner = first + row * stride + column;
      indices.insert(indices.end(),
                     {corner, corner + stride, corner + stride + 1, corner, corner + stride + 1, corner + 1});
    }
  }
}

Bounds MeshData::ComputeBounds() const {
  Bounds bounds;
  for (const Vertex& vertex : vertices) bounds.Add(vertex.position);
  return bounds;
}
