#pragma once

#include <optional>
#include <string>
#include <string_view>

// One line of the asset list: "<revision>,<local path>,<download path>".
struct AssetVersionData {
  // None for a malformed line, one with a control character in a path, and one whose local path would leave the
  // shipped folder.
  static std::optional<AssetVersionData> GetData(std::string_view line);
  static AssetVersionData GetData(std::string_view localPath, std::string downloadPath, int revision);
  std::string Serialize() const;

  std::string localpath;  // inside the shipped folder
  std::string filename;   // of `localpath`, without extension: the archive's name
  int revision = 0;
  std::string downloadpath;  // below the base asset URL
};
