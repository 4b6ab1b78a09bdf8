/*
 * Converts between a line of the asset list and its record, and refuses lines whose paths could
 * not be used.
 */
#include "shell/assets/AssetVersionData.h"

#include <algorithm>
#include <filesystem>

#include "base/Format.h"
#include "base/Text.h"

namespace {

// A path with one would name no file and no address: a lone "\r" of a line end is the usual one.
bool HasControlCharacter(std::string_view path) {
  return std::ranges::any_of(path, [](const unsigned char letter) { return letter < 0x20 || letter == 0x7F; });
}

}  // namespace

std::optional<AssetVersionData> AssetVersionData::GetData(std::string_view line) {
  const std::vector<std::string> fields = Text::Split(line, ',');
  const std::optional<int> revision = Text::TryParse<int>(fields[0]);
  if (!revision || fields.size() < 3 || HasControlCharacter(fields[1]) || HasControlCharacter(fields[2])) {
    return std::nullopt;
  }

  AssetVersionData data = GetData(fields[1], fields[2], *revision);
  const std::filesystem::path path = data.localpath;
  // Checked after backslashes have become slashes, so "..\x" is caught too. The count compares
  // whole path components, so a name such as "a..b" passes.
  if (path.is_absolute() || std::ranges::count(path, "..") > 0) return std::nullopt;
  return data;
}

AssetVersionData AssetVersionData::GetData(std::string_view localPath, std::string downloadPath, int revision) {
  const std::string path = Text::Replace(localPath, "\\", "/");
  // Only the last extension is dropped: "maps\forest.v2.bin" is kept as "maps/forest.v2.bin" and
  // named "forest.v2".
  return {path, std::filesystem::path(path).stem(), revision, std::move(downloadPath)};
}

std::string AssetVersionData::Serialize() const { return Format("{0},{1},{2}", revision, localpath, downloadpath); }
