#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"

namespace {

std::optional<glm::ivec2> PngSize(std::string_view bytes) {
  constexpr size_t kWidthAt = 16, kHeightAt = 20, kHeaderSize = 24;
  if (bytes.size() < kHeaderSize || !bytes.starts_with("\x89PNG\r\n\x1A\n")) return std::nullopt;
  const auto number = [&](size_t at) {
    uint32_t value = 0;
    for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
    return static_cast<int>(value);
  };
  const glm::ivec2 size(number(kWidthAt), number(kHeightAt));
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

std::shared_ptr<Asset> ReadTexture(AssetFile file) {
  std::shared_ptr<Texture> texture = Texture::FromFile(std::move(file.bytes));
  if (!texture) throw std::runtime_error(file.source + ": not a picture");
  texture->name = std::move(file.name);
  return texture;
}

const AssetReader kReader(".png", &ReadTexture);

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(std::string bytes) {
  const std::optional<glm::ivec2> size = PngSize(bytes);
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

std::shared_ptr<Texture> Texture::FromImage(Image image) {
  auto texture = std::make_shared<Texture>();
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

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
  auto texture = std::make_shared<Texture>();
  texture->m_width = std::max(width, 1);
  texture->m_height = std::max(height, 1);
  texture->m_isRenderTarget = true;
  return texture;
}

Image Texture::Pixels() const {
  if (m_file.empty()) return m_image;
  if (std::optional<Image> image = Image::Decode(m_file)) return std::move(*image);
  Log::Warning("The picture " + name + " is damaged");
  return Image(1, 1);
}

bool Texture::ForEachBand(int rows, const Image::BandTaker& take) const {
  if (m_file.empty()) {
    rows = std::max(rows, 1);
    for (int from = 0; from < m_image.height; from += rows) {
      Image band(m_image.width, std::min(rows, m_image.height - from));
      std::copy_n(m_image.pixels.begin() + static_cast<ptrdiff_t>(from) * m_image.width, band.pixels.size(),
                  band.pixels.begin());
      take(from, band);
    }
    return true;
  }
  if (Image::DecodeBands(m_file, rows, take)) return true;
  Log::Warning("The picture " + name + " is damaged");
  return false;
}

void Texture::Patch(int x, int y, const Image& patch) {
  if (x < 0 || y < 0 || x + patch.width > m_image.width || y + patch.height > m_image.height) {
    throw std::out_of_range("The patch does not fit its texture");
  }
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(patch.pixels.begin() + row * patch.width, patch.width,
                m_image.pixels.begin() + (y + row) * m_width + x);
  }
  m_patchedFrom = m_patchedTo > 0 ? std::min(m_patchedFrom, y) : y;
  m_patchedTo = std::max(m_patchedTo, y + patch.height);
}

std::pair<int, Image> Texture::TakePatchedRows() const {
  const int from = std::exchange(m_patchedFrom, 0);
  Image rows(m_width, std::exchange(m_patchedTo, 0) - from);
  std::copy_n(m_image.pixels.begin() + from * m_width, rows.pixels.size(), rows.pixels.begin());
  return {from, std::move(rows)};
}
