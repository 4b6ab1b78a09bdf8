/*
 * Reads an atlas from a single file: a text index, an empty line, then the bytes of the picture.
 * The heading of the index gives the page size and the pixels per unit, and each further line
 * describes one sprite, whose pixels the constructor converts to texture coordinates and units.
 * Malformed input throws an error that names the source. ShippedWith asks the atlases of the
 * resources folder one after another through Find.
 */
#include "engine/widgets/Atlas.h"

#include <sstream>

#include "base/Hex.h"
#include "base/PerRun.h"
#include "engine/archives/Resources.h"
#include "engine/render/Texture.h"

namespace {

constexpr int kMipmapLevels = 2;  // as many as the frames around the sprites allow

const AssetReader kReader(".atlas", [](AssetFile file) -> std::shared_ptr<Asset> {
  return std::make_shared<Atlas>(std::move(file));
});

struct ShippedAtlases {
  ShippedAtlases() {
    for (const std::string& path : Resources::List(".atlas")) all.push_back(Resources::Load<Atlas>(path));
    // Atlases that did not load are dropped, so that ShippedWith can use each pointer unchecked.
    std::erase(all, nullptr);
  }

  std::vector<std::shared_ptr<Atlas>> all;
};

}  // namespace

std::shared_ptr<Atlas> Atlas::ShippedWith(std::string_view sprite) {
  for (const std::shared_ptr<Atlas>& atlas : PerRun<ShippedAtlases>().all) {
    // When several atlases have the sprite, the first in the list wins.
    if (atlas->Find(sprite)) return atlas;
  }
  return nullptr;
}

Atlas::Atlas(AssetFile file) {
  const auto require = [&file](bool isSound) {
    if (!isSound) throw std::runtime_error(file.source + ": the atlas is damaged");
  };
  constexpr std::string_view kEmptyLine = "\n\n";
  const size_t indexEnd = file.bytes.find(kEmptyLine);
  require(indexEnd != std::string::npos);

  std::istringstream index(file.bytes.substr(0, indexEnd));
  std::string line, word;
  std::getline(index, line);
  std::istringstream heading(line);
  Vec2 page;
  float pixelsPerUnit = 0;
  heading >> word >> page.x >> page.y >> pixelsPerUnit;
  // The size and the scale must be above zero because everything below is divided by them.
  require(heading && word == "atlas" && page.x > 0 && page.y > 0 && pixelsPerUnit > 0);

  while (std::getline(index, line)) {
    std::istringstream fields(line);
    Vec2 corner, size;
    Vec4 border;
    fields >> word >> corner.x >> corner.y >> size.x >> size.y >> border.x >> border.y >> border.z >> border.w;
    require(fields && size.x > 0 && size.y > 0);
    // Pixels from the top left corner of the page, turned into the picture's coordinates.
    const auto toUv = [&](Vec2 topLeft, Vec2 bottomRight, float slack) {
      // The y axis is turned over: on a page of 100 by 100, a sprite of 30 by 40 at (10, 20) runs
      // from (0.1, 0.4) to (0.4, 0.8).
      return Rect::Between(Vec2(topLeft.x - slack, page.y - bottomRight.y - slack) / page,
                           Vec2(bottomRight.x + slack, page.y - topLeft.y + slack) / page);
    };
    SpriteShape& shape = m_sprites[word];
    // Replaces the whole shape, so when a name occurs twice the later line counts.
    shape = {.uv = toUv(corner, corner + size, 0), .size = size / pixelsPerUnit, .border = border / pixelsPerUnit};

    std::string area, colour;
    // The flat area is optional; a line may end after the border.
    if (!(fields >> area)) continue;
    fields >> colour;
    // Eight hex digits make the four bytes that the colour reads below by index.
    require(fields && (area == "flat" || area == "middle") && colour.size() == 8);
    std::string bytes;
    try {
      bytes = Hex::Decode(colour);
    } catch (const std::invalid_argument&) {
      // Turns the decoder's exception into the same error as any other damage.
      require(false);
    }
    const auto byte = [&](size_t at) { return static_cast<uint8_t>(bytes[at]); };
    // A sixteenth of a pixel more, for the rounding of the cuts through a sliced sprite.
    constexpr float kSlack = 1.f / 16;
    // For "flat" the whole sprite has one colour; for "middle" only the part inside the border,
    // whose numbers are taken as left, top, right and bottom.
    shape.flat = FlatFill{.uv = area == "flat" ? toUv(corner, corner + size, kSlack)
                                               : toUv(corner + Vec2(border.x, border.y),
                                                      corner + size - Vec2(border.z, border.w), kSlack),
                          .color = {byte(0), byte(1), byte(2), byte(3)}};
  }

  const size_t pictureAt = indexEnd + kEmptyLine.size();
  // Only the bytes are moved away, so `require` can still name file.source afterwards.
  m_texture = Texture::FromFile(std::move(file.bytes.erase(0, pictureAt)));
  require(m_texture != nullptr);
  if (file.readAgain) {
    // A later read cuts off the same number of bytes, so the file's index must still have the same
    // length then.
    m_texture->ReadAgainWhenNeeded(
        [readAgain = std::move(file.readAgain), pictureAt] { return readAgain().erase(0, pictureAt); });
  }
  m_texture->mipmapLevels = kMipmapLevels;
}

const SpriteShape* Atlas::Find(std::string_view sprite) const {
  const auto found = m_sprites.find(sprite);
  return found == m_sprites.end() ? nullptr : &found->second;
}
