#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/archives/Asset.h"

// Built files that become assets when first asked for: the inside of an archive and of the resources folder.
class AssetShelf {
 public:
  // `file` is a path with extension. It replaces one that is already there. A file on disk (`onDisk` is where it
  // lies) can be read again by its assets when they need the bytes once more.
  void Add(const std::string& file, std::function<std::string()> readBytes, std::string onDisk = {});

  // By path without extension. Throws when a file is damaged.
  std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path);
  // Sorted paths of the files with this extension, or of all.
  std::vector<std::string> List(std::string_view extension = {}) const;
  void UnloadUnused();

 private:
  struct Item {
    std::function<std::string()> readBytes;
    std::shared_ptr<Asset> asset;
    std::string onDisk;
  };

  std::string SourceOf(const std::string& file) const;

  std::map<std::string, std::map<std::string, Item>, std::less<>> m_items;  // by path, then by extension
  std::map<std::string, std::string> m_sources;
};
