#pragma once

#include <cstddef>

#include "engine/render/gl/GlObject.h"

class Texture;

// The graphics card's copy of a picture, premultiplied so that filtering leaves no fringes.
class GlTexture {
 public:
  GlTexture() = default;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  // To the active texture unit.
  void Bind(const Texture& texture);
  // What the card holds for it, every level counted; none before the first upload.
  size_t Bytes() const { return m_bytes; }

 private:
  void Upload(const Texture& texture);
  void BindCoverage(const Texture& texture);
  void UploadCoverage(const Texture& texture, int firstRow, int rows);

  GlTextureName m_name;
  bool m_isUploaded = false;
  size_t m_bytes = 0;
};
