#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gl/GlObject.h"

class Mesh;

// Hands what has been sent over to the renderer every so many triangles, so that it may fill the pixels of those while
// the rest are sent, instead of waiting for the frame's end. It hands over only once the renderer is done with what it
// was handed last: one that is still busy, as on a machine with more work than processors, would hold up the sending.
class GlPacer {
 public:
  explicit GlPacer(size_t triangles) : m_triangles(triangles) {}
  ~GlPacer();
  GlPacer(const GlPacer&) = delete;
  GlPacer& operator=(const GlPacer&) = delete;

  // How many of `count` triangles to send before the pacer is asked again.
  size_t Next(size_t count) const;
  // After sending them.
  void Sent(size_t triangles);

 private:
  size_t m_triangles;  // between hand-overs; none: only the frame's end hands them over
  size_t m_sent = 0;   // since the last
  GLsync m_handedOver = nullptr;
};

// The graphics card's copy of a mesh.
class GlMesh {
 public:
  GlMesh();

  // Draws the given triangles, or all of them if none are given.
  void Draw(const Mesh& mesh, std::span<const uint32_t> indices, GlPacer& pacer);

 private:
  GlVertexArrayName m_layout;
  GlBufferName m_vertices;
  GlBufferName m_allIndices;
  GlBufferName m_chosenIndices;
  int m_revision = -1;
  GLsizei m_indexCount = 0;
};
