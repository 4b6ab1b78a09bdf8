#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Pixels with straight alpha, top row first.
class Bitmap {
 public:
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
  };

  Bitmap() = default;
  Bitmap(int width, int height);

  static Bitmap FromPng(std::string_view png);
  std::string ToPng() const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Pixel& At(int x, int y) { return m_pixels[y * m_width + x]; }
  const Pixel& At(int x, int y) const { return m_pixels[y * m_width + x]; }

  // Gives clear pixels the colour of the nearest visible one, which is what filtering mixes into an edge.
  void Bleed();

  // Copies `picture` to (left, top), inside a frame that repeats its edge.
  void Paste(const Bitmap& picture, int left, int top, int frame);

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<Pixel> m_pixels;
};
