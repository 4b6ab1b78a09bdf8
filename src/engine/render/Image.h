#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

  // Reads a PNG or a JPEG; none for anything else.
  static std::optional<Image> Decode(std::string_view bytes);
  // The same, handing the picture over a band of at most that many rows at a time, top first, so that a large PNG
  // is never held whole: the band's first row and its pixels. Interlaced PNGs and JPEGs come as one band. False when
  // the bytes are not a picture or turn out damaged, after the bands read until then.
  using BandTaker = std::function<void(int firstRow, Image& band)>;
  static bool DecodeBands(std::string_view bytes, int rows, const BandTaker& take);
  // Creates missing folders. Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  Color32 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};
