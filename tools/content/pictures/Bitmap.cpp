/*
 * Converts between PNG bytes and four-channel pixels, and prepares pictures for filtered drawing.
 * Bleed changes the colour of clear pixels in place, while Paste copies a picture with its edge
 * repeated around it.
 */
#include "content/pictures/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

constexpr int kChannels = sizeof(Bitmap::Pixel);

}  // namespace

Bitmap::Bitmap(int width, int height) : m_width(width), m_height(height), m_pixels(width * height) {}

Bitmap Bitmap::FromPng(std::string_view png) {
  int width = 0;
  int height = 0;
  // Asking for kChannels makes stb expand pictures without alpha to four channels, which the copy
  // into Pixel below relies on.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width, &height,
                            nullptr, kChannels),
      stbi_image_free);
  if (!pixels) throw std::runtime_error("not a PNG picture");

  Bitmap bitmap(width, height);
  std::copy_n(reinterpret_cast<const Pixel*>(pixels.get()), bitmap.m_pixels.size(), bitmap.m_pixels.begin());
  return bitmap;
}

std::string Bitmap::ToPng() const {
  std::string png;
  const auto append = [](void* text, void* bytes, int count) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), count);
  };
  stbi_write_png_to_func(append, &png, m_width, m_height, kChannels, m_pixels.data(), 0);
  return png;
}

// Spreads colour breadth-first from all visible pixels at once, so a clear pixel is first reached
// from one of the fewest steps away. Alpha stays 0, and a wholly clear picture is left unchanged.
void Bitmap::Bleed() {
  const int count = static_cast<int>(m_pixels.size());
  std::vector<bool> hasColour(count);
  std::vector<int> front;
  for (int i = 0; i < count; ++i) {
    if (m_pixels[i].a == 0) continue;
    hasColour[i] = true;
    front.push_back(i);
  }

  for (size_t next = 0; next < front.size(); ++next) {
    const int from = front[next];
    // `isInside` is tested first, so an index beyond the picture is never used. At width 4, pixel
    // 5 spreads to 4, 6, 1 and 9.
    const auto spread = [&](bool isInside, int to) {
      if (!isInside || hasColour[to]) return;
      m_pixels[to] = {m_pixels[from].r, m_pixels[from].g, m_pixels[from].b, 0};
      hasColour[to] = true;
      front.push_back(to);
    };
    const int x = from % m_width;
    spread(x > 0, from - 1);
    spread(x < m_width - 1, from + 1);
    spread(from >= m_width, from - m_width);
    spread(from < count - m_width, from + m_width);
  }
}

// The caller must leave `frame` pixels free on every side, as At checks no bounds. With a frame of
// 1, a picture 2 wide fills four columns from its columns 0, 0, 1, 1.
void Bitmap::Paste(const Bitmap& picture, int left, int top, int frame) {
  for (int y = -frame; y < picture.m_height + frame; ++y) {
    for (int x = -frame; x < picture.m_width + frame; ++x) {
      At(left + x, top + y) = picture.At(std::clamp(x, 0, picture.m_width - 1), std::clamp(y, 0, picture.m_height - 1));
    }
  }
}
