/*
 * Brings a table pack and an asset list into use, one transfer at a time. The two Load methods
 * queue entries through QueueDownloads; SetNextDownload makes the front one active and gives it to
 * WWWManager, which answers to OnCallbackDownloadAndLoad. Finish then clears the active entry and
 * moves on, until the queue is empty or an entry fails and m_eventEnd hears the result. A revision
 * is saved as the one in use after its reader has accepted the bytes.
 */
#include "shell/startup/VersionManager.h"

#include "base/Files.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "core/AppInfo.h"
#include "core/Debug.h"
#include "core/LocalData.h"
#include "core/VersionValues.h"
#include "core/tables/TableManager.h"
#include "core/tables/pack/Encryption.h"
#include "engine/archives/Resources.h"
#include "shell/assets/ResourceManager.h"

namespace fs = std::filesystem;
using LocalData::DataType;

namespace {

std::string Piece(std::string_view text, char separator, size_t index) {
  const std::vector<std::string> fields = Text::Split(text, separator);
  // A missing field reads as empty: index 2 of "a,b" gives "". Callers rely on this instead of
  // counting the fields.
  return index < fields.size() ? fields[index] : "";
}

std::string WithHttps(const std::string& url) {
  // An empty address stays empty, so CheckDownloadData can still see that there is none.
  return url.empty() || Text::Contains(url, "https://") ? url : "https://" + url;
}

void WriteData(const fs::path& file, const std::string& bytes) {
  try {
    Files::Write(file, bytes);
  } catch (const std::system_error& error) {
    Debug::LogError(Format("Error File Write : {0}", error.what()));
    Debug::LogError("OnCallbackLoad WriteData Fail");
  }
}

}  // namespace

VersionManager::VersionManager() {
  // Without shipped revisions both stay empty, and LoadLocalResourceData then reports failure.
  const Revisions shipped = LoadAttachedVersion(PlatformType::AOS).value_or(Revisions{});
  m_ResourceData = {.attached = shipped.resource, .extension = Encryption::FILE_EXTENTION};
  m_AssetData = {.attached = shipped.asset, .extension = AssetVersionManager::FILE_EXTENTION};
  Debug::Log(Format("LoadVersion >> attached : {0} , {1}", shipped.resource, shipped.asset));
  Debug::Log(Format("LoadVersion >> {0}, {1}", GetResourceVersion(), GetAssetVersion()));
}

std::optional<VersionManager::Revisions> VersionManager::LoadAttachedVersion(PlatformType platform) {
  const std::string text = Resources::LoadText(CommonDefines::ATTACHED_VERSION_FILENAME).value_or("");
  // The platform's number is the line to read. Carriage returns go first, or one would end up in
  // the asset revision; the line "120,87" gives resource 120 and asset 87.
  const std::string line = Piece(Text::Replace(text, "\r", ""), '\n', static_cast<size_t>(platform));
  if (!Text::Contains(line, ",")) return std::nullopt;
  return Revisions{Piece(line, ',', 0), Piece(line, ',', 1)};
}

void VersionManager::LoadLocalResourceData(Delegate<void(bool)> eventEnd) {
  // Must be read before the move on the next line, which takes the delegate away.
  m_isDownloadOnly = !eventEnd;
  m_eventEnd = std::move(eventEnd);
  // The bare revisions serve as addresses here. WithHttps puts a scheme in front, but the stem is
  // still the revision.
  QueueDownloads(m_ResourceData.attached, m_AssetData.attached);
  SetNextDownload(!m_ResourceData.attached.empty() && !m_AssetData.attached.empty());
}

void VersionManager::LoadResourceData(const std::string& resUrl, const std::string& assetUrl,
                                      Delegate<void(bool)> eventEnd) {
  m_isDownloadOnly = !eventEnd;
  m_eventEnd = std::move(eventEnd);
  QueueDownloads(resUrl, assetUrl);
  SetNextDownload(true);
}

void VersionManager::SetCallback(Delegate<void(VersionType, float)> eventProcessing) {
  m_eventProcessing = std::move(eventProcessing);
}

void VersionManager::Clear() {
  m_listDownload.clear();
  // An answer still on its way then finds no active entry, so OnCallbackDownloadAndLoad does not
  // read or store it.
  m_activatedDownload.reset();
  m_baseAssetURL.clear();
  m_eventProcessing = nullptr;
  // Asks for the manager without creating one just to unsubscribe from it.
  if (WWWManager* web = WWWManager::Instance_noneCreate())
    web->eventProgress -= {this, &VersionManager::UpdateProcessing};
}

void VersionManager::QueueDownloads(const std::string& resUrl, const std::string& assetUrl) {
  const std::string asset = WithHttps(GetAssetUrl(assetUrl, PlatformType::AOS));
  if (const size_t end = asset.find("Asset"); end != std::string::npos) {
    // The base is what stands before the first "Asset", without its closing slashes:
    // "host/game/Asset/31.bin" gives "host/game". An address without that word leaves the earlier
    // base in place.
    m_baseAssetURL = asset.substr(0, end);
    m_baseAssetURL.erase(m_baseAssetURL.find_last_not_of("\\/") + 1);
  }
  // The table pack is queued first, so if it fails the asset list is not started.
  CheckDownloadData(VersionType::Resource, WithHttps(resUrl), m_ResourceData);
  CheckDownloadData(VersionType::Asset, asset, m_AssetData);
}

// Queues what is needed to reach the revision named by the address. With table pack 120 shipped
// and 125 wanted, 125 alone is queued; with asset list 87 shipped and 90 wanted, 87 is queued and
// then 90. If the wanted one is the shipped one, that single copy is enough.
void VersionManager::CheckDownloadData(VersionType type, const std::string& url, VersionData& data) {
  const std::string name = fs::path(url).stem();
  if (name.empty()) return Debug::LogError("Not Exist Version data!");
  data.target = name;

  // A newer asset list still points into the shipped archives, so the shipped list is always loaded before it.
  const bool isShipped = name == data.attached;
  if (isShipped || (type == VersionType::Asset && !data.attached.empty())) {
    const std::string shipped = CommonDefines::GetStreamingAssetResourceFolder() + data.attached + data.extension;
    m_listDownload.push_back({.type = type, .target_url = shipped, .isOnDevice = true});
  }
  if (isShipped) return;

  const fs::path file = GetVersionFilePath() / (name + data.extension);
  // With an error code the test doesn't throw; a cache folder that can't be read counts as a miss
  // and the file comes from the web.
  std::error_code unreadable;
  const bool isCached = fs::exists(file, unreadable);
  // Setting the cache file is also what marks an entry as not shipped, which Read and the callback
  // test later.
  m_listDownload.push_back({type, isCached ? "file://" + file.string() : url, file, isCached});
}

void VersionManager::SetNextDownload(bool isSuccess) {
  // While an entry is active, a further Load call just adds to the queue, and Finish gets to its
  // entries later.
  if (m_activatedDownload) return;
  if (!isSuccess || m_listDownload.empty()) {
    m_eventProcessing(VersionType::None, 0);
    return m_eventEnd(isSuccess);
  }

  m_activatedDownload = std::move(m_listDownload.front());
  m_listDownload.pop_front();
  WWWManager& web = WWWManager::Instance();
  // Downloads that only fill the cache show no progress. Finish takes the listener off again after
  // each entry.
  if (!m_isDownloadOnly) web.eventProgress += {this, &VersionManager::UpdateProcessing};
  web.LoadWWWAsync(m_activatedDownload->target_url, {this, &VersionManager::OnCallbackDownloadAndLoad},
                   m_activatedDownload->isOnDevice);
}

void VersionManager::OnCallbackDownloadAndLoad(const WWWManager::WWWObject& answer) {
  // Answers are matched by address, so a late one for an entry that was cleared or replaced is not
  // taken for the active one.
  const bool isWanted = m_activatedDownload && m_activatedDownload->target_url == answer.path;
  if (!WWWManager::IsSuccess(answer)) {
    if (isWanted) Debug::LogError(m_isDownloadOnly ? "WWW load Failed" : "WWW Failed");
    // Returning leaves the retry to WWWManager, which has already queued the request again. The
    // count before the increment is 0, 1 and 2 on successive failures, so the third one gives up.
    if (isWanted && m_activatedDownload->try_count++ < TRY_MAX_COUNT) return;
    // Takes out the retry that WWWManager has queued; without this the request would keep coming
    // back.
    WWWManager::Instance().Clear(answer.path);
    if (isWanted) Finish(false);
    return;
  }
  if (!isWanted) return;

  // Only what could be read is kept, or a damaged file would be used for ever.
  const DownloadData download = *m_activatedDownload;
  // A download that only fills the cache is stored without being read; its contents are tested
  // when a later load takes it from there.
  const bool isRead = m_isDownloadOnly || Read(download, answer.Body());
  if (download.cacheFile) {
    std::error_code absent;
    if (!isRead) fs::remove(*download.cacheFile, absent);
    if (isRead && !download.isOnDevice) WriteData(*download.cacheFile, answer.Body());
  }
  // If there is a shipped list, it was queued ahead and has been loaded by now, so a newer list
  // that can't be read does not stop the game. A table pack has no such fallback here.
  const bool shippedListServes = download.type == VersionType::Asset && download.cacheFile;
  Finish(isRead || shippedListServes);
}

bool VersionManager::Read(const DownloadData& download, const std::string& bytes) {
  if (download.type == VersionType::Resource) return ReadTables(bytes);

  const bool isShipped = !download.cacheFile;
  if (!ResourceManager::Instance().LoadAssetList(isShipped, bytes)) return false;
  if (!isShipped) LocalData::SaveString(DataType::UsingAssetRevision, m_AssetData.target);
  return true;
}

bool VersionManager::ReadTables(const std::string& bytes) {
  if (!TableManager::ReplaceTables(bytes)) {
    Debug::LogError(
        Format("The table pack {0} could not be read; the tables loaded before stay in use", m_ResourceData.target));
    return false;
  }
  LocalData::SaveString(DataType::UsingResourceRevision, m_ResourceData.target);
  // Raised after the revision is saved, so listeners that ask for GetResourceVersion get the new
  // one.
  tablesLoaded();
  return true;
}

void VersionManager::Finish(bool isSuccess) {
  WWWManager::Instance().eventProgress -= {this, &VersionManager::UpdateProcessing};
  // Has to come before SetNextDownload, which returns at once while an entry is active.
  m_activatedDownload.reset();
  SetNextDownload(isSuccess);
}

void VersionManager::UpdateProcessing(float rate) {
  if (m_activatedDownload) m_eventProcessing(m_activatedDownload->type, rate);
}

std::string VersionManager::GetAssetUrl(std::string_view data, PlatformType platform) {
  return Piece(data, ',', static_cast<size_t>(platform));
}

fs::path VersionManager::GetVersionFilePath() { return Paths::Cache(); }

std::string VersionManager::GetResourceVersion() const {
  // The shipped revision is the answer until a pack has been read and recorded.
  return LocalData::LoadString(DataType::UsingResourceRevision, m_ResourceData.attached);
}

std::string VersionManager::GetAssetVersion() const {
  return LocalData::LoadString(DataType::UsingAssetRevision, m_AssetData.attached);
}

std::string VersionManager::GetBundleVersion() { return VersionValues::BuildVersion; }

std::string VersionManager::GetFullVersion() const {
  // Build 1.4.2 with tables 120 and assets 87 gives "1.4.2.120.87".
  return Format("{0}.{1}.{2}", GetBundleVersion(), GetResourceVersion(), GetAssetVersion());
}

bool VersionManager::IsBuildVersionOk(std::string_view friendVersion) {
  const auto isSame = [&](size_t part) {
    return Piece(friendVersion, '.', part) == Piece(GetBundleVersion(), '.', part);
  };
  // Only the first two parts count: for build 1.4.7 a friend on "1.4.2.120.87" fits, and one on
  // "1.5.0.120.87" doesn't.
  return isSame(0) && isSame(1);
}
