/*
 * Parses asset lists into maps and merges two of them into the list of a patch.
 * MakeAssetVersionData reads the source folder's paths and revisions, looks each archive up in the
 * previous list by file name, and writes one line for each source path. Archives that are only in
 * the previous list are left out.
 */
#include "shell/assets/AssetVersionManager.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Text.h"
#include "core/Debug.h"

namespace AssetVersionManager {
namespace {

std::vector<std::string> FilledLines(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would become part of the first line's first field.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> lines = Text::Split(Text::Replace(text, "\r\n", "\n"), '\n');
  // Blank lines, such as the one after a final line break, would otherwise count as malformed.
  std::erase(lines, "");
  return lines;
}

}  // namespace

std::optional<AssetList> Load(std::string_view data) {
  AssetList list;
  for (const std::string& line : FilledLines(data)) {
    const std::optional<AssetVersionData> entry = AssetVersionData::GetData(line);
    if (!entry) return std::nullopt;
    list.try_emplace(entry->filename, *entry);
  }
  return list;
}

std::optional<std::map<std::string, int>> LoadRevisionFromAssetList(const std::filesystem::path& file) {
  std::map<std::string, int> revisions;
  for (const std::string& line : FilledLines(Files::TryRead(file).value_or(""))) {
    const std::vector<std::string> fields = Text::Split(line, ',');
    const std::optional<int> revision = fields.size() > 1 ? Text::TryParse<int>(fields[1]) : -1;
    if (!revision || !revisions.emplace(fields[0], *revision).second) return std::nullopt;
  }
  return revisions;
}

bool MakeAssetVersionData(PlatformType platform, const std::filesystem::path& sourcePath,
                          const std::filesystem::path& outputPath, int targetRevision,
                          const std::filesystem::path& previousList, std::vector<std::string>& patchList) {
  patchList.clear();
  const auto sources = LoadRevisionFromAssetList(sourcePath / ASSETLIST_FILENAME);
  // A previous list that cannot be read counts as empty, so every archive becomes new; a malformed
  // one stops the work.
  const auto previous = Load(Files::TryRead(previousList).value_or(""));
  if (!sources || sources->empty() || !previous || platform == PlatformType::MAX) return false;

  std::vector<AssetVersionData> entries;
  for (const auto& [path, revision] : *sources) {
    AssetVersionData entry = AssetVersionData::GetData(path, {}, revision);
    const auto old = previous->find(entry.filename);
    // With revision 7 in the previous list, a source at 7 keeps the old entry and its download
    // path, while a source at 8 gets a new path and joins the patch.
    if (old != previous->end() && old->second.revision >= revision) {
      entry = old->second;
    } else {
      const std::string file = std::filesystem::path(entry.localpath).filename();
      entry.downloadpath = Format("Asset/{0}/{1}/{2}", platform, targetRevision, file);
      patchList.push_back(path);
    }
    entries.push_back(std::move(entry));
  }
  // Lowest revision first; entries of equal revision stay in the path order of the source map.
  std::ranges::stable_sort(entries, {}, &AssetVersionData::revision);

  std::string text;
  for (const AssetVersionData& entry : entries) text += entry.Serialize() + "\n";
  try {
    Files::Write(outputPath / Format("{0}{1}", targetRevision, FILE_EXTENTION), text);
    return true;
  } catch (const std::system_error& error) {
    Debug::LogError(error.what());
    return false;
  }
}

}  // namespace AssetVersionManager
