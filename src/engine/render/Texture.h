#pragma once

#include <functional>
#include <memory>
#include <span>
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
  // Lets go of the file's bytes, which `readAgain` gives back whenever the picture is decoded: a picture that is
  // uploaded now and then need not be held in memory as well. Nothing for a picture made from pixels.
  void ReadAgainWhenNeeded(std::function<std::string()> readAgain);
  // Clear and without mipmaps, to be filled by Patch.
  static std::shared_ptr<Texture> Blank(int width, int height);
  // The same for white shapes, such as glyphs: only the patches' alpha is kept, in a quarter of the room, and drawn as
  // white of that coverage.
  static std::shared_ptr<Texture> Coverage(int width, int height);
  // For a camera to draw into.
  static std::shared_ptr<Texture> RenderTarget(int width, int height);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  bool IsRenderTarget() const { return m_isRenderTarget; }
  bool IsCoverage() const { return m_isCoverage; }

  // A file that turns out to be damaged gives one clear pixel and a warning.
  Image Pixels() const;
  // The pixels a band of at most that many rows at a time, top first, so that the whole picture is never held twice
  // while it is uploaded. A damaged file gives a warning and false, after the bands read until then.
  bool ForEachBand(int rows, const Image::BandTaker& take) const;

  // Overwrites a part of a texture that was made blank or from an image; x and y count from the top left.
  void Patch(int x, int y, const Image& patch);
  // Hands over the rows that have been patched since the last call, and the number of the first.
  std::pair<int, Image> TakePatchedRows() const;
  // For a coverage texture: its rows from the first, one byte a pixel, and the patched ones as for TakePatchedRows.
  std::span<const uint8_t> CoverageRows(int first, int count) const;
  std::pair<int, int> TakePatchedSpan() const;

  bool repeats = false;
  int mipmapLevels = 16;  // at most, below the full size; read when the picture is uploaded

 private:
  // The file's bytes, or what reads them again.
  const std::string& File(std::string& readAgain) const;

  std::string m_file;
  std::function<std::string()> m_readAgain;
  Image m_image;
  std::vector<uint8_t> m_coverage;
  int m_width = 0;
  int m_height = 0;
  mutable int m_patchedFrom = 0;
  mutable int m_patchedTo = 0;
  bool m_isRenderTarget = false;
  bool m_isCoverage = false;
};
