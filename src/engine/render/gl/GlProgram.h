#pragma once

#include <string_view>
#include <unordered_map>

#include "base/Math.h"
#include "engine/render/gl/GlObject.h"

// A linked pair of shaders.
class GlProgram {
 public:
  // `defines` goes before both sources. Throws with the compiler's message.
  GlProgram(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(m_name); }

  // For the program in use. Names are literals; one that this variant lacks is ignored.
  void Set(const char* uniform, int value) { glUniform1i(Find(uniform), value); }
  void Set(const char* uniform, float value) { glUniform1f(Find(uniform), value); }
  void Set(const char* uniform, Vec2 value) { glUniform2fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec3 value) { glUniform3fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec4 value) { glUniform4fv(Find(uniform), 1, &value.x); }
  void Set(const char* uniform, const Color& value) { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
  void Set(const char* uniform, const glm::mat3& value) { glUniformMatrix3fv(Find(uniform), 1, false, &value[0].x); }
  void Set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

 private:
  GLint Find(const char* uniform);

  GLuint m_name = glCreateProgram();
  std::unordered_map<const char*, GLint> m_uniforms;
};
