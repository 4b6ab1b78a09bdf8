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

}  // namespace

void GlTexture::Bind(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, m_name);
  const bool hasMipmaps = texture.mipmapLevels > 0;
  const auto [firstRow, patched] = texture.TakePatchedRows();
  if (!std::exchange(m_isUploaded, true)) {
    // The levels and the filter go first: the driver then sets aside room for every level at once, instead of
    // moving the whole picture when the smaller levels are made.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.mipmapLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    {
      const Image image = Premultiplied(texture.Pixels());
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
