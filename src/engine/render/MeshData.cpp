#include "engine/render/MeshData.h"

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  const auto first = static_cast<uint32_t>(vertices.size());
  const glm::mat3 linear(transform);
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  for (Vertex vertex : other.vertices) {
    vertex.position = transform * Vec4(vertex.position, 1);
    vertex.normal = Math::Normalized(forNormals * vertex.normal);
    vertices.push_back(vertex);
  }

  const bool isMirrored = glm::determinant(linear) < 0;
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(first + other.indices[i]);
    indices.push_back(first + other.indices[i + (isMirrored ? 2 : 1)]);
    indices.push_back(first + other.indices[i + (isMirrored ? 1 : 2)]);
  }
}

void MeshData::JoinGrid(int rows, int columns) {
  const uint32_t stride = columns + 1;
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
