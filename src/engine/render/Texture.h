#pragma once

#include <memory>
#include <string>

#include "base/Ref.h"
#include "engine/archives/Asset.h"
#include "engine/render/Image.h"

// A picture. It is decoded and uploaded when first drawn, so a run without a window never pays for it.
class Texture : public Asset, public Trackable {
 public:
  // From the bytes of a PNG or a JPEG; null when they are neither.
  static std::shared_ptr<Texture> FromFile(std::string bytes);
  static std::shared_ptr<Texture> FromImage(Image image);
  // For a camera to draw into.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool IsRenderTarget() const { return m_isRenderTarget; }

  // A file that turns out to be damaged gives one clear pixel and a warning.
  Image Pixels() const;
  void SetImage(Image image);
  // Moves with each new image.
  int Revision() const { return m_revision; }

  bool repeats = false;
  int mipmapLevels = 16;  // at most, below the full size; read when the picture is uploaded

 private:
  std::string m_file;
  Image m_image;
  int m_width = 0;
  int m_height = 0;
  int m_revision = 0;
  bool m_isRenderTarget = false;
};
