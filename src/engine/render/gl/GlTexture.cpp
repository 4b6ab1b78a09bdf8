#include "engine/render/gl/GlTexture.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace {

// Also puts the bottom row first. Works on the pixels it is given, so that a large picture is never held twice.
Image Premultiplied(Image image) {
  for (Color32& pixel : image.pixels) {
    const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
  }
  const auto row = [&](int y) { return image.pixels.begin() + static_cast<ptrdiff_t>(y) * image.width; };
  for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(row(top), row(top) + image.width, row(bottom));
  }
  return image;
}

// The next smaller level, as the driver makes it: each texel the mean of four.
Image Halved(const Image& image) {
  Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
  const auto at = [&](int x, int y) { return image.At(std::min(x, image.width - 1), std::min(y, image.height - 1)); };
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Color32 corners[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                 at(2 * x + 1, 2 * y + 1)};
      const auto mean = [&](uint8_t Color32::*channel) {
        int sum = 2;
        for (const Color32& corner : corners) sum += corner.*channel;
        return static_cast<uint8_t>(sum / 4);
      };
      half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
  }
  return half;
}

// A level is chosen when a texel covers about as many pixels as it has: the full one only where the picture is drawn
// larger than about 0.7 of its size.
int LevelsLeftOut(const Texture& texture) {
  constexpr float kHalfSize = 0.501f;  // with room for rounding
  return texture.mipmapLevels > 0 && texture.drawnScale > 0 && texture.drawnScale <= kHalfSize ? 1 : 0;
}

}  // namespace

void GlTexture::Bind(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, m_name);
  const bool hasMipmaps = texture.mipmapLevels > 0;
  const auto [firstRow, patched] = texture.TakePatchedRows();
  // After the frame has grown or shrunk, and for a patch, which has no smaller copy, the picture is given again.
  if (LevelsLeftOut(texture) != m_leftOut || (m_leftOut > 0 && patched.height > 0)) m_isUploaded = false;
  if (!std::exchange(m_isUploaded, true)) {
    m_leftOut = LevelsLeftOut(texture);
    // The levels and the filter go first: the driver then sets aside room for every level at once, instead of
    // moving the whole picture when the smaller levels are made.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.mipmapLevels - m_leftOut);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    {
      Image image = Premultiplied(texture.Pixels());
      if (m_leftOut > 0) image = Halved(image);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   image.pixels.data());
      constexpr size_t kLevelsOverBase = 3;  // the smaller levels together add a third
      m_bytes = image.pixels.size() * sizeof(Color32);
      if (hasMipmaps) m_bytes += m_bytes / kLevelsOverBase;
    }
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  } else if (patched.height > 0) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.Height() - firstRow - patched.height, patched.width, patched.height,
                    GL_RGBA, GL_UNSIGNED_BYTE, Premultiplied(patched).pixels.data());
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  }
  const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
