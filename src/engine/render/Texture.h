#pragma once

#include <memory>
#include <string>

#include "engine/archives/Asset.h"

struct Image;

// A picture. It is decoded and uploaded when first drawn, so a run without a window never pays for it.
class Texture : public Asset {
 public:
  // From the bytes of a PNG or a JPEG; null when they are neither.
  static std::shared_ptr<Texture> FromFile(std::string bytes);
  static std::shared_ptr<Texture> FromImage(Image image);
  // For a camera to draw into.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }

 private:
  int m_width = 0;
  int m_height = 0;
};
