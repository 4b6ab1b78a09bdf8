#include "engine/render/gl/GlTexture.h"

#include "engine/render/Texture.h"

namespace {

// Also puts the bottom row first.
Image Premultiplied(const Image& image) {
  Image result(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Color32 pixel = image.At(x, y);
      const auto scaled = [&](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
      result.At(x, image.height - 1 - y) = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
  }
  return result;
}

}  // namespace

void GlTexture::Bind(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, m_name);
  const bool hasMipmaps = texture.mipmapLevels > 0;
  const auto [firstRow, patched] = texture.TakePatchedRows();
  if (!std::exchange(m_isUploaded, true)) {
    const Image image = Premultiplied(texture.Pixels());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.mipmapLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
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
