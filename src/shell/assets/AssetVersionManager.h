#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "shell/assets/AssetVersionData.h"

// Reads asset lists, and writes the list of a patch.
namespace AssetVersionManager {

ENUM(PlatformType, AOS, IOS, MAX);

inline constexpr char FILE_EXTENTION[] = ".av";
inline constexpr char ASSETLIST_FILENAME[] = "asset_list.txt";

using AssetList = std::map<std::string, AssetVersionData>;  // by archive name

// None when any line is malformed. Of two lines for one archive, the first counts.
std::optional<AssetList> Load(std::string_view data);

// Reads lines of "<path>,<revision>"; a path alone has revision -1. None when a path is repeated.
std::optional<std::map<std::string, int>> LoadRevisionFromAssetList(const std::filesystem::path& file);

// Writes "<targetRevision>.av" for the archives in the source folder's asset_list.txt. Those that the previous list
// already has keep their entry; the others are named in `patchList`.
bool MakeAssetVersionData(PlatformType platform, const std::filesystem::path& sourcePath,
                          const std::filesystem::path& outputPath, int targetRevision,
                          const std::filesystem::path& previousList, std::vector<std::string>& patchList);

}  // namespace AssetVersionManager
