#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/archives/AssetShelf.h"

class Template;

// Named assets, or one scene, out of a ZIP file. It is unloaded by letting go of it; what it delivered stays alive.
class Archive {
 public:
  // Throws when the bytes are no archive.
  explicit Archive(std::string_view zip);

  std::vector<std::string> Names() const { return m_shelf.List(); }

  // Null for an unknown name; throws when the asset is damaged. One name gives one object.
  std::shared_ptr<Asset> Load(std::string_view name);
  // Null unless a scene is all that the archive holds.
  std::shared_ptr<Template> Scene();

 private:
  AssetShelf m_shelf;
};
