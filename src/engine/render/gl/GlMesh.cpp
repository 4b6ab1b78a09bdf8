/*
 * Draws a mesh from buffers on the graphics card and paces the sending of its triangles. The
 * constructor records the vertex layout once; Draw refreshes the buffers when the mesh's revision
 * differs from the one last uploaded, picks an index list, and sends it in pieces whose size
 * GlPacer decides. GlPacer's Next and Sent work as a pair around each draw call, and share the
 * count sent since the last hand-over.
 */
#include "engine/render/gl/GlMesh.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace {

// Any type but GL_FLOAT is normalised, so a colour byte of 255 reaches the shader as 1.0.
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

void GlMesh::Draw(const Mesh& mesh, std::span<const uint32_t> indices, GlPacer& pacer) {
  glBindVertexArray(m_layout);
  if (m_revision != mesh.Revision()) {
    // A revision of -1 means nothing was uploaded yet; a mesh that changes after that is expected
    // to change again.
    const GLenum usage = m_revision < 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    Upload<Vertex>(GL_ARRAY_BUFFER, m_vertices, mesh.Data().vertices, usage);
    Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, m_allIndices, mesh.Data().indices, usage);
    m_revision = mesh.Revision();
    m_indexCount = static_cast<GLsizei>(mesh.Data().indices.size());
    mesh.Uploaded();
  }

  GLsizei count = m_indexCount;
  if (indices.empty()) {
    // The layout remembers its index buffer, and an earlier draw may have left the chosen one
    // there.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_allIndices);
  } else {
    Upload(GL_ELEMENT_ARRAY_BUFFER, m_chosenIndices, indices, GL_STREAM_DRAW);
    count = static_cast<GLsizei>(indices.size());
  }
  // Index counts must be multiples of three: a remainder of one or two would give an empty piece
  // and no progress.
  for (GLsizei first = 0; first < count;) {
    const auto piece = static_cast<GLsizei>(pacer.Next((count - first) / 3) * 3);
    glDrawElements(GL_TRIANGLES, piece, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(uint32_t)));
    first += piece;
    pacer.Sent(piece / 3);
  }
}

GlPacer::~GlPacer() {
  if (m_handedOver) glDeleteSync(m_handedOver);
}

// With 1000 between hand-overs and 400 sent, up to 600 go next; from 1000 on, 250 at a time.
size_t GlPacer::Next(size_t count) const {
  if (m_triangles == 0) return count;
  // Past the count while the renderer is busy, it is asked again after a few more.
  return std::min(count, m_sent < m_triangles ? m_triangles - m_sent : std::max<size_t>(m_triangles / 4, 1));
}

void GlPacer::Sent(size_t triangles) {
  m_sent += triangles;
  if (m_triangles == 0 || m_sent < m_triangles) return;
  if (m_handedOver) {
    // A timeout of zero only polls. Returning leaves m_sent as it is, so the next call tries
    // again.
    if (glClientWaitSync(m_handedOver, 0, 0) == GL_TIMEOUT_EXPIRED) return;
    glDeleteSync(m_handedOver);
  }
  m_handedOver = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Without a flush the fence might stay in the command queue and never be seen as passed.
  glFlush();
  m_sent = 0;
}
