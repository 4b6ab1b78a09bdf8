/*
 * Answers which revision of an archive is wanted and where to fetch it, from two parsed lists. The
 * newer list, once loaded, replaces the shipped one entirely as the source of wanted revisions;
 * the shipped list then only tells whether the bundled copy is still good. GetBundlePath joins
 * both answers into a local path or a download address.
 */
#include "shell/assets/AssetCatalog.h"

#include "base/Text.h"
#include "core/AppInfo.h"
#include "core/Debug.h"
#include "engine/archives/DownloadCache.h"
#include "shell/startup/VersionManager.h"

namespace {

// The pointer reaches into the list itself, so it dies when that list is loaded again or dropped.
const AssetVersionData* Find(const std::optional<AssetVersionManager::AssetList>& list, const std::string& archive) {
  return list && list->contains(archive) ? &list->at(archive) : nullptr;
}

}  // namespace

bool AssetCatalog::LoadAssetList(bool isAttached, std::string_view data) {
  auto& list = isAttached ? m_attached : m_current;
  // A failed parse also discards the list held before. If that was the newer list, Wanted falls
  // back to the shipped one.
  list = AssetVersionManager::Load(data);

  if (list) {
    Debug::Log(isAttached ? "Loaded Attached Asset Version Data" : "Loaded Asset Version Data");
  } else {
    Debug::LogError(isAttached ? "Load Failed : Attached Asset Version Data !" : "Load Failed : Asset Version Data !");
  }
  return list.has_value();
}

void AssetCatalog::DropLists() {
  m_attached.reset();
  m_current.reset();
}

void AssetCatalog::SetSkipList(std::string_view lines) {
  // Carriage returns go first, or names from a file with Windows line ends would never match.
  const std::vector<std::string> names = Text::Split(Text::Replace(lines, "\r", ""), '\n');
  m_skipped = {names.begin(), names.end()};
}

// There is no fallback for a single archive: one that is missing from the newer list is unknown,
// even if it was shipped.
const AssetVersionData* AssetCatalog::Wanted(const std::string& archive) const {
  return Find(m_current ? m_current : m_attached, archive);
}

int AssetCatalog::GetAssetRevision(const std::string& archive) const {
  const AssetVersionData* data = Wanted(archive);
  return data ? data->revision : kNoRevision;
}

int AssetCatalog::GetAttachedAssetRevision(const std::string& archive) const {
  const AssetVersionData* data = Find(m_attached, archive);
  return data && !m_skipped.contains(archive) ? data->revision : kNoRevision;
}

bool AssetCatalog::IsLoadFromAttached(const std::string& archive) const {
  const int shipped = GetAttachedAssetRevision(archive);
  // Shipped 5 and wanted 7 means a download; 7 and 7 means the bundled copy. The test against zero
  // keeps an archive in neither list, -1 and -1, from counting as shipped.
  return shipped >= 0 && shipped == GetAssetRevision(archive);
}

bool AssetCatalog::IsPreCached(const std::string& archive) const {
  if (archive.empty()) return false;
  return IsLoadFromAttached(archive) || DownloadCache::Has(GetBundlePath(archive), GetAssetRevision(archive));
}

const AssetVersionData* AssetCatalog::GetVersionData(const std::string& archive) const {
  const int revision = GetAssetRevision(archive);
  if (revision < 0) {
    Debug::LogError("Error Get Asset Revision : " + archive);
    return nullptr;
  }
  const AssetVersionData* data = Wanted(archive);
  if (!data) {
    Debug::Log("AssetData Not Have :" + archive);
    return nullptr;
  }
  Debug::Log(Format("AssetData Have {0} ==> Find {1}", data->revision, revision));
  return data;
}

std::string AssetCatalog::GetBundlePath(const std::string& archive) const {
  const AssetVersionData* data = GetVersionData(archive);
  if (!data) {
    Debug::LogError("Not Exist Asset in AssetList >> " + archive);
    return {};
  }
  // A skipped archive has no shipped revision here, so it gets the download address even when the
  // revisions agree.
  if (IsLoadFromAttached(archive)) return CommonDefines::GetStreamingAssetResourceFolder() + data->localpath;
  return Format("{0}/{1}", VersionManager::Instance().GetAssetURL(), data->downloadpath);
}
