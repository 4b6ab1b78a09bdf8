/*
 * Files wait here as functions that deliver their bytes, grouped by path and then by extension.
 * LoadAll runs them on first demand and keeps the resulting assets, which UnloadUnused lets go of
 * again. The origins list is no asset: it only supplies the source names that readers get for
 * their errors.
 */
#include "engine/archives/AssetShelf.h"

#include <filesystem>

#include "base/Csv.h"

namespace {

// The content build's note of each file's source under data/.
constexpr std::string_view kOrigins = ".origins";

}  // namespace

void AssetShelf::Add(const std::string& file, std::function<std::string()> readBytes, std::string onDisk) {
  if (file == kOrigins) {
    for (const Csv::Row& row : Csv::Parse(readBytes(), kOrigins)) m_sources[row.cells.front()] = row.cells.back();
    return;
  }
  const std::string extension = std::filesystem::path(file).extension();
  // "UI/Probe.xml" goes under "UI/Probe", then ".xml". Replacing an entry also drops its loaded
  // asset, so the next load reads the new bytes.
  m_items[file.substr(0, file.size() - extension.size())][extension] = {std::move(readBytes), nullptr,
                                                                        std::move(onDisk)};
}

std::vector<std::shared_ptr<Asset>> AssetShelf::LoadAll(std::string_view path) {
  std::vector<std::shared_ptr<Asset>> assets;
  const auto found = m_items.find(path);
  if (found == m_items.end()) return assets;

  for (auto& [extension, item] : found->second) {
    // A file without a reader stays null here, so its bytes are fetched again at each call.
    if (!item.asset) {
      const std::string name = std::filesystem::path(path).filename();
      const bool isOnDisk = !item.onDisk.empty();
      item.asset = AssetReader::Read(extension, {name, SourceOf(found->first + extension), item.readBytes(),
                                                 isOnDisk ? item.readBytes : nullptr, item.onDisk});
    }
    if (item.asset) assets.push_back(item.asset);
  }
  return assets;
}

std::vector<std::string> AssetShelf::List(std::string_view extension) const {
  std::vector<std::string> paths;
  for (const auto& [path, items] : m_items) {
    if (extension.empty() || items.contains(std::string(extension))) paths.push_back(path);
  }
  return paths;
}

void AssetShelf::UnloadUnused() {
  for (auto& [path, items] : m_items) {
    for (auto& [extension, item] : items) {
      // A count of one means that only the shelf holds it. The entry stays, so the asset can be
      // loaded again.
      if (item.asset.use_count() == 1) item.asset.reset();
    }
  }
}

std::string AssetShelf::SourceOf(const std::string& file) const {
  const auto source = m_sources.find(file);
  return source == m_sources.end() ? file : source->second;
}
