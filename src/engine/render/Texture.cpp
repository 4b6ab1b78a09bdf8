/*
 * Holds a picture in one of several forms: the bytes of its file, a function that reads them
 * again, a decoded image or an array of coverage; a render target has no pixels here. Pixels and
 * ForEachBand hide the difference by decoding or converting on demand. Patch changes the image or
 * the coverage in place and notes the rows it touched, which the Take methods hand over once and
 * then forget.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"

namespace {

// Takes the size from the header alone, without decoding the picture. Input that is too short or
// of another format gives nothing.
std::optional<glm::ivec2> PngSize(std::string_view bytes) {
  constexpr size_t kWidthAt = 16, kHeightAt = 20, kHeaderSize = 24;
  if (bytes.size() < kHeaderSize || !bytes.starts_with("\x89PNG\r\n\x1A\n")) return std::nullopt;
  const auto number = [&](size_t at) {
    uint32_t value = 0;
    // The highest byte comes first: 0, 0, 1, 0 makes 256. The cast keeps bytes above 127 from
    // being extended as negative numbers.
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return static_cast<int>(value);
  };
  const glm::ivec2 size(number(kWidthAt), number(kHeightAt));
  // A number too large for an int has turned negative by now and is refused along with 0.
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

std::shared_ptr<Asset> ReadTexture(AssetFile file) {
  std::shared_ptr<Texture> texture = Texture::FromFile(std::move(file.bytes));
  if (!texture) throw std::runtime_error(file.source + ": not a picture");
  texture->name = std::move(file.name);
  // Without a way to read the file again, its bytes stay in memory.
  if (file.readAgain) texture->ReadAgainWhenNeeded(std::move(file.readAgain));
  return texture;
}

const AssetReader kReader(".png", &ReadTexture);

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(std::string bytes) {
  const std::optional<glm::ivec2> size = PngSize(bytes);
  // Anything without a PNG header is decoded at once. A PNG stays packed, so damage beyond its
  // header shows only when its pixels are asked for.
  if (!size) {
    std::optional<Image> image = Image::Decode(bytes);
    return image ? FromImage(std::move(*image)) : nullptr;
  }
  auto texture = std::make_shared<Texture>();
  texture->m_file = std::move(bytes);
  texture->m_width = size->x;
  texture->m_height = size->y;
  return texture;
}

void Texture::ReadAgainWhenNeeded(std::function<std::string()> readAgain) {
  // A texture that was decoded at once has no bytes to give up and keeps its image.
  if (m_file.empty()) return;
  m_readAgain = std::move(readAgain);
  // Swapping with a temporary gives the memory back, which clear() need not do.
  std::string().swap(m_file);
}

// The result refers either to the kept bytes or to the caller's string, which must therefore
// outlive it. A failed read is logged and leaves that string as it came, empty from both callers
// here.
const std::string& Texture::File(std::string& readAgain) const {
  if (!m_readAgain) return m_file;
  try {
    readAgain = m_readAgain();
  } catch (const std::exception& error) {
    Log::Warning("The picture " + name + " cannot be read again: " + error.what());
  }
  return readAgain;
}

std::shared_ptr<Texture> Texture::FromImage(Image image) {
  auto texture = std::make_shared<Texture>();
  // The size is read before the image is moved away.
  texture->m_width = image.width;
  texture->m_height = image.height;
  texture->m_image = std::move(image);
  return texture;
}

std::shared_ptr<Texture> Texture::Blank(int width, int height) {
  std::shared_ptr<Texture> texture = FromImage(Image(width, height));
  texture->mipmapLevels = 0;
  return texture;
}

std::shared_ptr<Texture> Texture::Coverage(int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->m_width = width;
  texture->m_height = height;
  texture->m_coverage.resize(static_cast<size_t>(width) * height);
  texture->m_isCoverage = true;
  texture->mipmapLevels = 0;
  return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  auto texture = std::make_shared<Texture>();
  // A width or height of 0 or less becomes 1.
  texture->m_width = std::max(width, 1);
  texture->m_height = std::max(height, 1);
  texture->m_isRenderTarget = true;
  return texture;
}

Image Texture::Pixels() const {
  if (m_isCoverage) {
    Image image(m_width, m_height);
    // One band as tall as the picture, so it can be moved out whole.
    ForEachBand(m_height, [&](int, Image& band) { image = std::move(band); });
    return image;
  }
  // An empty m_file is not enough to go by, as a texture that reads its file again has given its
  // bytes up.
  if (m_file.empty() && !m_readAgain) return m_image;
  std::string readAgain;
  if (std::optional<Image> image = Image::Decode(File(readAgain))) return std::move(*image);
  Log::Warning("The picture " + name + " is damaged");
  return Image(1, 1);
}

bool Texture::ForEachBand(int rows, const Image::BandTaker& take) const {
  if (m_file.empty() && !m_readAgain) {
    // A step of 0 would keep the loop below from ever ending.
    rows = std::max(rows, 1);
    const int height = m_isCoverage ? m_height : m_image.height;
    for (int from = 0; from < height; from += rows) {
      // Ten rows in bands of 4 start at 0, 4 and 8, and the last band has only 2 rows.
      Image band(m_width, std::min(rows, height - from));
      if (m_isCoverage) {
        std::ranges::transform(CoverageRows(from, band.height), band.pixels.begin(), [](uint8_t coverage) {
          return Color32{255, 255, 255, coverage};
        });
      } else {
        std::copy_n(m_image.pixels.begin() + static_cast<ptrdiff_t>(from) * m_width, band.pixels.size(),
                    band.pixels.begin());
      }
      take(from, band);
    }
    return true;
  }
  std::string readAgain;
  if (Image::DecodeBands(File(readAgain), rows, take)) return true;
  Log::Warning("The picture " + name + " is damaged");
  return false;
}

void Texture::Patch(int x, int y, const Image& patch) {
  // Textures still backed by a file and render targets hold no pixels to change, so they throw.
  // The check comes before any write, which leaves a refused texture as it was.
  const bool holdsPixels = !m_image.pixels.empty() || m_isCoverage;
  if (!holdsPixels || x < 0 || y < 0 || x + patch.width > m_width || y + patch.height > m_height) {
    throw std::out_of_range("The patch does not fit its texture");
  }
  for (int row = 0; m_isCoverage && row < patch.height; ++row) {
    const auto from = patch.pixels.begin() + static_cast<ptrdiff_t>(row) * patch.width;
    // Coverage keeps the alpha alone; the patch's colours are dropped.
    std::transform(from, from + patch.width, m_coverage.begin() + static_cast<ptrdiff_t>(y + row) * m_width + x,
                   [](Color32 pixel) { return pixel.a; });
  }
  for (int row = 0; !m_isCoverage && row < patch.height; ++row) {
    std::copy_n(patch.pixels.begin() + row * patch.width, patch.width,
                m_image.pixels.begin() + (y + row) * m_width + x);
  }
  // An m_patchedTo of 0 means that nothing is waiting. Patches to rows 2 to 4 and 10 to 12, ends
  // excluded, become one span from 2 to 12, with the untouched rows between.
  m_patchedFrom = m_patchedTo > 0 ? std::min(m_patchedFrom, y) : y;
  m_patchedTo = std::max(m_patchedTo, y + patch.height);
}

// A view into the texture's own array, not a copy, so it must not outlive the texture.
std::span<const uint8_t> Texture::CoverageRows(int first, int count) const {
  return std::span(m_coverage).subspan(static_cast<size_t>(first) * m_width, static_cast<size_t>(count) * m_width);
}

// Returns the first row and the count, in the order that CoverageRows takes them: a span from 2 to
// 12 gives {2, 10}. Asking again before another patch gives {0, 0}.
std::pair<int, int> Texture::TakePatchedSpan() const {
  const int from = std::exchange(m_patchedFrom, 0);
  return {from, std::exchange(m_patchedTo, 0) - from};
}

// Copies the touched rows at full width out of m_image, so it suits textures that hold an image.
// It clears the same record as TakePatchedSpan, so only one of the two gets to see a patch.
std::pair<int, Image> Texture::TakePatchedRows() const {
  const int from = std::exchange(m_patchedFrom, 0);
  Image rows(m_width, std::exchange(m_patchedTo, 0) - from);
  std::copy_n(m_image.pixels.begin() + from * m_width, rows.pixels.size(), rows.pixels.begin());
  return {from, std::move(rows)};
}
