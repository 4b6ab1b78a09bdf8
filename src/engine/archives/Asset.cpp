/*
 * Keeps one table from file extension to reader function, filled as AssetReader objects are
 * constructed and consulted by Read.
 */
#include "engine/archives/Asset.h"

#include <map>

namespace {

// Filled by static initialisers and never changed afterwards.
std::map<std::string, AssetReader::Function, std::less<>>& Readers() {
  // Local to the function, so that it exists before the first reader registers, whichever source
  // file is initialised first.
  static std::map<std::string, AssetReader::Function, std::less<>> readers;
  return readers;
}

}  // namespace

AssetReader::AssetReader(std::string_view extension, Function read) { Readers().emplace(extension, read); }

std::shared_ptr<Asset> AssetReader::Read(std::string_view extension, AssetFile file) {
  const auto reader = Readers().find(extension);
  if (reader == Readers().end()) return nullptr;

  // Copied first, because the reader takes the file over.
  std::string name = file.name;
  std::shared_ptr<Asset> asset = reader->second(std::move(file));
  if (asset) asset->name = std::move(name);
  return asset;
}
