#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Math.h"

// A colour as the graphics card stores it. White by default.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  static Color32 From(const Color& color);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Color32&) const = default;
};

// Pixels in memory, the top row first, not premultiplied.
struct Image {
  Image() = default;
  Image(int width, int height, Color32 fill = {0, 0, 0, 0});

  // Reads a PNG or a JPEG; none for anything else, and for a picture more than 8192 pixels wide or high.
  static std::optional<Image> Decode(std::string_view bytes);
  // Creates missing folders. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};
