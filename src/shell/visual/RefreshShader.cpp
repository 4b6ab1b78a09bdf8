/*
 * Looks the shared material's shader up again by its name at start, and keeps the old one if none
 * is found.
 */
#include "shell/visual/RefreshShader.h"

#include "engine/render/Renderer.h"

void RefreshShader::OnStart() {
  const auto* renderer = GetComponent<Renderer>();
  if (!renderer) return;
  Material& material = *renderer->SharedMaterial();
  if (const Shader* own = material.shader ? Shader::Find(material.shader->name) : nullptr) material.shader = own;
}
