#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// What a place.ini says about the files beside and below it.
struct Place {
  static constexpr const char* kFileName = "place.ini";

  // Throws ContentError.
  static Place Read(const std::filesystem::path& file);

  // The lower-case name of the archive that takes this asset, and of the one that it stands on; empty for none.
  std::string ArchiveOf(const std::string& assetName) const;
  std::string BaseArchive() const;

  std::string resources;  // the folder in the resources, when there is no archive
  std::string archive;    // "*" stands for the asset's name
  std::optional<int> width;
  std::optional<int> density;  // of a sprite sheet, in pixels a unit
  std::vector<std::filesystem::path> borrowed;
};
