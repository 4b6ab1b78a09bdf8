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

// Rows of the widest sheet (4096) that make a band of about a megabyte.
constexpr int kBandRows = 64;

}  // namespace

// The card sets aside the whole picture first and is then given it a band at a time, so that a large picture is
// never held in memory beside its copy on the card. A damaged file leaves one clear pixel.
void GlTexture::Upload(const Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  bool fits = true;
  const bool isRead = texture.ForEachBand(kBandRows, [&](int firstRow, Image& band) {
    fits &= band.width == width && firstRow + band.height <= height;
    if (!fits) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, height - firstRow - band.height, band.width, band.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, Premultiplied(std::move(band)).pixels.data());
  });
  constexpr size_t kLevelsOverBase = 3;  // the smaller levels together add a third
  m_bytes = size_t{4} * width * height;
  if (texture.mipmapLevels > 0) m_bytes += m_bytes / kLevelsOverBase;
  if (isRead && fits) return;
  constexpr Color32 kClear{0, 0, 0, 0};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kClear);
  m_bytes = sizeof(Color32);
}

void GlTexture::Bind(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, m_name);
  const bool hasMipmaps = texture.mipmapLevels > 0;
  const auto [firstRow, patched] = texture.TakePatchedRows();
  if (!std::exchange(m_isUploaded, true)) {
    // The levels and the filter go first: the driver then sets aside room for every level at once, instead of
    // moving the whole picture when the smaller levels are made.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.mipmapLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    Upload(texture);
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
