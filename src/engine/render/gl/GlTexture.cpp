#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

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

// The next smaller level: each pixel the mean of the two by two that it covers, as the card makes them.
Image Halved(const Image& image) {
  Image half(std::max(1, image.width / 2), std::max(1, image.height / 2));
  const auto at = [&](int x, int y) -> const Color32& {
    const int row = std::min(y, image.height - 1), column = std::min(x, image.width - 1);
    return image.pixels[static_cast<size_t>(row) * image.width + column];
  };
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const std::array<Color32, 4> four{at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                        at(2 * x + 1, 2 * y + 1)};
      const auto mean = [&](uint8_t Color32::*channel) {
        const int sum = four[0].*channel + four[1].*channel + four[2].*channel + four[3].*channel;
        return static_cast<uint8_t>((sum + 2) / 4);
      };
      half.pixels[static_cast<size_t>(y) * half.width + x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b),
                                                              mean(&Color32::a)};
    }
  }
  return half;
}

// The smaller levels of a picture up to this size are made here. The software renderer would first compile a
// drawing program to make them, and that costs the first frame, whose pictures are small, about a tenth of a second.
// A picture held whole for it takes no more room than a band of the widest sheet: a larger block, once freed, would
// have the heap keep blocks of that size for itself from then on (6 MB more at a stage for a million pixels).
constexpr int kMostPixelsHalvedHere = 1 << 18;

}  // namespace

// The card sets aside the whole picture first and is then given it a band at a time, so that a large picture is
// never held in memory beside its copy on the card. A damaged file leaves one clear pixel.
void GlTexture::Upload(const Texture& texture) {
  const int width = texture.Width(), height = texture.Height();
  std::optional<Image> whole;
  if (texture.mipmapLevels > 0 && width * height <= kMostPixelsHalvedHere) whole.emplace(width, height);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  bool fits = true;
  const bool isRead = texture.ForEachBand(kBandRows, [&](int firstRow, Image& band) {
    fits &= band.width == width && firstRow + band.height <= height;
    if (!fits) return;
    const int fromBottom = height - firstRow - band.height;
    const Image ready = Premultiplied(std::move(band));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fromBottom, ready.width, ready.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    ready.pixels.data());
    if (whole) std::ranges::copy(ready.pixels, whole->pixels.begin() + static_cast<ptrdiff_t>(fromBottom) * width);
  });
  constexpr size_t kLevelsOverBase = 3;  // the smaller levels together add a third
  m_bytes = size_t{4} * width * height;
  if (texture.mipmapLevels > 0) m_bytes += m_bytes / kLevelsOverBase;
  if (!isRead || !fits) {
    constexpr Color32 kClear{0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kClear);
    m_bytes = sizeof(Color32);
  } else if (whole) {
    for (int level = 1; level <= texture.mipmapLevels && whole->width * whole->height > 1; ++level) {
      *whole = Halved(*whole);
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, whole->width, whole->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   whole->pixels.data());
    }
  } else if (texture.mipmapLevels > 0) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
}

// One byte a pixel, drawn as premultiplied white: every channel reads the coverage. Rows go bottom first, a band at a
// time.
void GlTexture::UploadCoverage(const Texture& texture, int firstRow, int rows) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  std::vector<uint8_t> band;
  for (int from = firstRow; from < firstRow + rows; from += kBandRows) {
    const int count = std::min(kBandRows, firstRow + rows - from);
    const std::span<const uint8_t> source = texture.CoverageRows(from, count);
    band.resize(source.size());
    for (int row = 0; row < count; ++row) {
      std::copy_n(source.begin() + static_cast<ptrdiff_t>(row) * texture.Width(), texture.Width(),
                  band.begin() + static_cast<ptrdiff_t>(count - 1 - row) * texture.Width());
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.Height() - from - count, texture.Width(), count, GL_RED,
                    GL_UNSIGNED_BYTE, band.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void GlTexture::BindCoverage(const Texture& texture) {
  const auto [firstRow, rows] = texture.TakePatchedSpan();
  if (!std::exchange(m_isUploaded, true)) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum channel :
         {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    UploadCoverage(texture, 0, texture.Height());
    m_bytes = static_cast<size_t>(texture.Width()) * texture.Height();
  } else if (rows > 0) {
    UploadCoverage(texture, firstRow, rows);
  }
  const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The renderer lets go of a deleted picture's storage only once nothing it keeps from earlier frames names the
// picture, which can be a few frames later; a picture shrunk to one pixel first gives its storage back at once.
GlTexture::~GlTexture() {
  if (m_bytes <= sizeof(Color32)) return;
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  glBindTexture(GL_TEXTURE_2D, m_name);
  constexpr Color32 kClear{0, 0, 0, 0};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &kClear);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound) == m_name ? 0 : bound);
}

void GlTexture::Bind(const Texture& texture) {
  glBindTexture(GL_TEXTURE_2D, m_name);
  if (texture.IsCoverage()) return BindCoverage(texture);
  const bool hasMipmaps = texture.mipmapLevels > 0;
  const auto [firstRow, patched] = texture.TakePatchedRows();
  if (!std::exchange(m_isUploaded, true)) {
    // The levels and the filter go first: the driver then sets aside room for every level at once, instead of
    // moving the whole picture when the smaller levels are made.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.mipmapLevels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    Upload(texture);
  } else if (patched.height > 0) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.Height() - firstRow - patched.height, patched.width, patched.height,
                    GL_RGBA, GL_UNSIGNED_BYTE, Premultiplied(patched).pixels.data());
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  }
  const GLint wrap = texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}
