/*
 * Unpacks a ZIP file into a shelf of named files, each of which becomes an asset when it is first
 * asked for.
 */
#include "engine/archives/Archive.h"

#include "base/Zip.h"
#include "engine/scene/Template.h"

Archive::Archive(std::string_view zip) {
  for (Zip::Entry& entry : Zip::Unpack(zip)) {
    m_shelf.Add(entry.name, [bytes = std::move(entry.bytes)] { return bytes; });
  }
}

std::shared_ptr<Asset> Archive::Load(std::string_view name) {
  const std::vector<std::shared_ptr<Asset>> assets = m_shelf.LoadAll(name);
  // Where names differ only in extension, the extension that sorts first wins.
  return assets.empty() ? nullptr : assets.front();
}

std::shared_ptr<Template> Archive::Scene() {
  const std::vector<std::string> names = Names();
  if (names.size() != 1) return nullptr;
  const auto only = std::dynamic_pointer_cast<Template>(Load(names.front()));
  return only && only->IsScene() ? only : nullptr;
}
