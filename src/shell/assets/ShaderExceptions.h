#pragma once

#include <string_view>

#include "base/Json.h"

class Material;
class SceneObject;
struct Shader;

// Which objects and materials of an archive get another shader than the one they came with:
// {"data": {"<archive>": {"<shader>": ["<object or material>", ...]}}}
class ShaderExceptions {
 public:
  void Load(std::string_view json);
  void Clear() { m_table = nullptr; }

  // Null when the name keeps its shader.
  const Shader* CheckShaderExceptions(std::string_view archive, std::string_view name) const;
  void ProcessShaderExceptions(Material& material, std::string_view archive) const;
  void ProcessShaderExceptions(const SceneObject& root, std::string_view archive) const;

 private:
  Json m_table;
};
