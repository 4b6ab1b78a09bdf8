/*
 * Compiles and links a vertex and a fragment shader into one program, and looks up uniform
 * locations on first use.
 */
#include "engine/render/gl/GlProgram.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>

GlProgram::GlProgram(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource) {
  std::string messages;
  std::array<char, 2048> message{};
  for (const auto& [stage, body] : {std::pair(GL_VERTEX_SHADER, vertexSource), {GL_FRAGMENT_SHADER, fragmentSource}}) {
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}{}", defines, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Compile errors are only collected here; they surface when linking fails.
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    messages += message.data();
    glAttachShader(m_name, shader);
    // Only marks it: an attached shader lives on until its program goes.
    glDeleteShader(shader);
  }

  glLinkProgram(m_name);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(m_name, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  glGetProgramInfoLog(m_name, message.size(), nullptr, message.data());
  // The destructor does not run for a constructor that throws.
  glDeleteProgram(m_name);
  throw std::runtime_error("The graphics driver refuses a shader: " + messages + message.data());
}

GlProgram::~GlProgram() { glDeleteProgram(m_name); }

GLint GlProgram::Find(const char* uniform) {
  // The key is the pointer, not the text, hence the need for literals. A missing uniform's -1 is
  // kept too.
  const auto [entry, isNew] = m_uniforms.try_emplace(uniform);
  if (isNew) entry->second = glGetUniformLocation(m_name, uniform);
  return entry->second;
}
