/*
 * Looks up shaders by name in a fixed table and gives each material the queue and sidedness that
 * suit its shader.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr Shader kShaders[] = {
    {.name = "Lit", .isLit = true},
    {.name = "Unlit"},
    {.name = "Transparent", .blend = Shader::Blend::Alpha},
    {.name = "Additive", .blend = Shader::Blend::Add},
    {.name = "Mirror", .isLit = true, .reflects = true},
    {.name = "Sky", .isBehindAll = true},
};

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  const Shader* found = std::ranges::find(kShaders, name, &Shader::name);
  // Points into the static table, so it stays valid and equal names give equal pointers.
  return found != std::end(kShaders) ? found : nullptr;
}

Material::Material(std::string_view shaderName) : shader(Shader::Find(shaderName)) {
  // An unknown name leaves a null shader and the defaults, one-sided in queue 2000.
  if (!shader) return;
  isTwoSided = shader->blend != Shader::Blend::Solid || shader->isBehindAll;
  if (shader->blend != Shader::Blend::Solid) renderQueue = kBlendedQueue;
  if (shader->isBehindAll) renderQueue = kSkyQueue;
}

bool Material::LooksLike(const Material& other) const {
  const auto look = [](const Material& of) {
    // Ties references, so nothing is copied; textures compare by pointer, not by their pixels.
    return std::tie(of.shader, of.color, of.texture, of.tiling, of.reflection, of.reflectivity, of.isTwoSided,
                    of.renderQueue);
  };
  return look(*this) == look(other);
}
