#pragma once

#include <memory>
#include <string_view>

#include "base/Math.h"
#include "engine/render/Texture.h"

struct Shader {
  // Null for an unknown name.
  static const Shader* Find(std::string_view name);

  std::string_view name;
};

// How a surface is drawn. Lower queues are drawn first.
class Material : public Asset {
 public:
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kBlendedQueue = 3000;

  const Shader* shader = nullptr;
  Color color;
  std::shared_ptr<Texture> texture;
  int renderQueue = kOpaqueQueue;
};
