/*
 * Swaps shaders by a table read from JSON: both forms of ProcessShaderExceptions look up an
 * archive together with a material or object name, and replace the material's shader when there is
 * a match.
 */
#include "shell/assets/ShaderExceptions.h"

#include <algorithm>

#include "core/Debug.h"
#include "engine/render/Renderer.h"

void ShaderExceptions::Load(std::string_view json) { m_table = Json::TryParse(json).value_or(Json())["data"]; }

const Shader* ShaderExceptions::CheckShaderExceptions(std::string_view archive, std::string_view name) const {
  const Json& shaders = m_table[archive];
  if (!shaders.IsObject()) return nullptr;

  for (const auto& [shaderName, users] : shaders.Members()) {
    if (!users.IsArray() || std::ranges::count(users.Items(), Json(name)) == 0) continue;
    const Shader* shader = Shader::Find(shaderName);
    if (!shader) Debug::LogError(shaderName + " MatData is Null");
    // The first shader that lists the name decides, even when it cannot be found; the search does
    // not go on.
    return shader;
  }
  return nullptr;
}

void ShaderExceptions::ProcessShaderExceptions(Material& material, std::string_view archive) const {
  if (const Shader* shader = CheckShaderExceptions(archive, material.name)) material.shader = shader;
}

void ShaderExceptions::ProcessShaderExceptions(const SceneObject& root, std::string_view archive) const {
  if (!m_table.Contains(archive)) return;
  for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>(Include::Inactive)) {
    const Shader* shader = CheckShaderExceptions(archive, renderer->Node().name);
    // Changes the shared material, so other renderers that use it change as well.
    if (shader && renderer->SharedMaterial()) renderer->SharedMaterial()->shader = shader;
  }
}
