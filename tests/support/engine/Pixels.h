#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/render/Graphics.h"

// Draws a frame and gives one pixel as "RRGGBB". The place runs from (0, 0) at the lower left to (1, 1).
inline std::string PixelAt(float x = 0.5f, float y = 0.5f) {
  const Image frame = Graphics::Capture();
  const Color32 pixel = frame.At(static_cast<int>(x * frame.width), static_cast<int>((1 - y) * frame.height));
  return fmt::format("{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b);
}
