#pragma once

#include <memory>
#include <string_view>

#include "base/Math.h"
#include "engine/render/Texture.h"

// One of the engine's ways to draw: Lit, Unlit, Transparent, Additive, Mirror or Sky.
struct Shader {
  enum class Blend { Solid, Alpha, Add };

  // Null for an unknown name.
  static const Shader* Find(std::string_view name);

  std::string_view name;
  Blend blend = Blend::Solid;
  bool isLit = false;
  bool reflects = false;
  bool isBehindAll = false;
};

// How a surface is drawn. Lower queues are drawn first.
class Material : public Asset {
 public:
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kSkyQueue = 2500;
  static constexpr int kShadowQueue = 2600;  // where the translucent triangles of solid meshes go
  static constexpr int kBlendedQueue = 3000;

  // In the queue that suits the shader.
  explicit Material(std::string_view shaderName = "Lit");

  bool LooksLike(const Material& other) const;

  const Shader* shader = nullptr;
  Color color;  // a solid material fades when this is not opaque
  std::shared_ptr<Texture> texture;
  Rect tiling{0, 0, 1, 1};  // the part of the texture that the mesh shows
  std::shared_ptr<Texture> reflection;
  float reflectivity = 0.55f;
  bool isTwoSided = false;
  int renderQueue = kOpaqueQueue;
};
