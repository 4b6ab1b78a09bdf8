#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/archives/Asset.h"
#include "engine/widgets/drawing/SpriteShape.h"

class Texture;

// Named sprites that share one texture; docs/content.md describes the file.
class Atlas final : public Asset {
 public:
  // The atlas in the resources folder that has this sprite, if any.
  static std::shared_ptr<Atlas> ShippedWith(std::string_view sprite);

  // Throws when the file is damaged.
  explicit Atlas(AssetFile file);

  const SpriteShape* Find(std::string_view sprite) const;
  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

 private:
  std::map<std::string, SpriteShape, std::less<>> m_sprites;
  std::shared_ptr<Texture> m_texture;
};
