#include "engine/render/gl/GlMesh.h"

#include "engine/render/Mesh.h"

namespace {

void Describe(GLuint location, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T>
void Upload(GLenum kind, GLuint buffer, std::span<const T> items, GLenum usage) {
  glBindBuffer(kind, buffer);
  glBufferData(kind, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

}  // namespace

GlMesh::GlMesh() {
  glBindVertexArray(m_layout);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
  Describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
  Describe(1, 3, GL_FLOAT, offsetof(Vertex, normal));
  Describe(2, 2, GL_FLOAT, offsetof(Vertex, uv));
  Describe(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  Describe(4, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, finish));
}

void GlMesh::Draw(const Mesh& mesh, std::span<const uint32_t> indices) {
  glBindVertexArray(m_layout);
  if (m_revision != mesh.Revision()) {
    const GLenum usage = m_revision < 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    Upload<Vertex>(GL_ARRAY_BUFFER, m_vertices, mesh.Data().vertices, usage);
    Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_allIndices, mesh.Data().indices, usage);
    m_revision = mesh.Revision();
    m_indexCount = static_cast<GLsizei>(mesh.Data().indices.size());
    mesh.Uploaded();
  }

  if (indices.empty()) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_allIndices);
    glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr);
    return;
  }
  Upload(GL_ELEMENT_ARRAY_BUFFER, m_chosenIndices, indices, GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}
