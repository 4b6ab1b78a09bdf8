#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/widgets/Atlas.h"

// What the card holds for the shipped sheet that has this sprite, with its smaller levels; 0 when none has it.
inline size_t SheetBytes(std::string_view sprite) {
  const std::shared_ptr<Atlas> atlas = Atlas::ShippedWith(sprite);
  if (!atlas) return 0;
  const size_t base = size_t{4} * atlas->GetTexture()->Width() * atlas->GetTexture()->Height();
  return base + base / 3;
}
