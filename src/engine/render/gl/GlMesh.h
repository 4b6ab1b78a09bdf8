#pragma once

#include <cstdint>
#include <span>

#include "engine/render/gl/GlObject.h"

class Mesh;

// Hands what has been sent to the renderer's threads every so many triangles.
struct GlPacer {
  size_t triangles = 0;  // between hand-overs; none: only the frame's end hands them over
  size_t sent = 0;       // since the last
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
