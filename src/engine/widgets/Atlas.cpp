#include "engine/widgets/Atlas.h"

#include <sstream>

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
    std::erase(all, nullptr);
  }

  std::vector<std::shared_ptr<Atlas>> all;
};

}  // namespace

std::shared_ptr<Atlas> Atlas::ShippedWith(std::string_view sprite) {
  for (const std::shared_ptr<Atlas>& atlas : PerRun<ShippedAtlases>().all) {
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
  std::string word;
  Vec2 page;
  float pixelsPerUnit = 0;
  index >> word >> page.x >> page.y >> pixelsPerUnit;
  require(index && word == "atlas" && page.x > 0 && page.y > 0 && pixelsPerUnit > 0);

  while (index >> word) {
    Vec2 corner, size;
    Vec4 border;
    index >> corner.x >> corner.y >> size.x >> size.y >> border.x >> border.y >> border.z >> border.w;
    require(index && size.x > 0 && size.y > 0);
    const Vec2 lowerLeft(corner.x, page.y - corner.y - size.y);
    m_sprites[word] = {.uv = Rect::Between(lowerLeft / page, (lowerLeft + size) / page),
                       .size = size / pixelsPerUnit,
                       .border = border / pixelsPerUnit};
  }

  m_texture = Texture::FromFile(std::move(file.bytes.erase(0, indexEnd + kEmptyLine.size())));
  require(m_texture != nullptr);
  m_texture->mipmapLevels = kMipmapLevels;
}

const SpriteShape* Atlas::Find(std::string_view sprite) const {
  const auto found = m_sprites.find(sprite);
  return found == m_sprites.end() ? nullptr : &found->second;
}
