#include "engine/widgets/Atlas.h"

#include <mutex>
#include <sstream>

#include "base/PerRun.h"
#include "engine/archives/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/UIRoot.h"

namespace {

constexpr int kMipmapLevels = 2;  // as many as the frames around the sprites allow

const AssetReader kReader(".atlas", [](AssetFile file) -> std::shared_ptr<Asset> {
  return std::make_shared<Atlas>(std::move(file));
});

// The sheets of all atlases of the run, with their texels to a UI unit. Atlases may be read on a loading thread.
struct Sheets {
  std::mutex mutex;
  std::vector<std::pair<std::weak_ptr<Texture>, float>> all;
};

// A sheet is drawn at the same scale wherever it is, which follows the size of the screen.
void ScaleSheets() {
  Sheets* sheets = FindPerRun<Sheets>();
  if (!sheets) return;
  const std::scoped_lock lock(sheets->mutex);
  std::erase_if(sheets->all, [](const auto& sheet) { return sheet.first.expired(); });
  for (const auto& [texture, texelsPerUnit] : sheets->all) {
    texture.lock()->drawnScale = UIRoot::PixelsPerUnit() / texelsPerUnit;
  }
}

const FrameTask kTask(FrameTask::Layout, &ScaleSheets);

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
  m_texture->drawnScale = UIRoot::PixelsPerUnit() / pixelsPerUnit;
  Sheets& sheets = PerRun<Sheets>();
  const std::scoped_lock lock(sheets.mutex);
  sheets.all.emplace_back(m_texture, pixelsPerUnit);
}

const SpriteShape* Atlas::Find(std::string_view sprite) const {
  const auto found = m_sprites.find(sprite);
  return found == m_sprites.end() ? nullptr : &found->second;
}
