#include "shell/assets/AssetVersionData.h"

#include <algorithm>
#include <filesystem>

#include "base/Format.h"
#include "base/Text.h"

std::optional<AssetVersionData> AssetVersionData::GetData(std::string_view line) {
  const std::vector<std::string> fields = Text::Split(line, ',');
  const std::optional<int> revision = Text::TryParse<int>(fields[0]);
  if (!revision || fields.size() < 3) return std::nullopt;

  AssetVersionData data = GetData(fields[1], fields[2], *revision);
  const std::filesystem::path path = data.localpath;
  if (path.is_absolute() || std::ranges::count(path, "..") > 0) return std::nullopt;
  return data;
}

AssetVersionData AssetVersionData::GetData(std::string_view localPath, std::string downloadPath, int revision) {
  const std::string path = Text::Replace(localPath, "\\", "/");
  return {path, std::filesystem::path(path).stem(), revision, std::move(downloadPath)};
}

std::string AssetVersionData::Serialize() const { return Format("{0},{1},{2}", revision, localpath, downloadpath); }
