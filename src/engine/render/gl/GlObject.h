/*
 * Ties an OpenGL name to the life of a C++ object, which converts to the bare name in calls; the
 * context must be current both when it is made and when it is destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

// Owns one OpenGL name. For this folder's own use.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &m_name); }
  ~GlObject() { Delete(1, &m_name); }
  // A copy would delete the same name twice.
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return m_name; }

 private:
  GLuint m_name = 0;
};

using GlBufferName = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebufferName = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbufferName = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTextureName = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArrayName = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
