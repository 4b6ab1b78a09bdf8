#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "core/Singleton.h"
#include "shell/assets/AssetVersionManager.h"
#include "shell/startup/WWWManager.h"

// Decides which table pack and asset list the game uses, fetches them from the shipped folder, the cache or the web,
// and hands each to its reader.
class VersionManager final : public Singleton<VersionManager> {
 public:
  NESTED_ENUM(VersionType, None, Resource, Asset);
  using PlatformType = AssetVersionManager::PlatformType;

  struct Revisions {
    std::string resource;
    std::string asset;
  };

  VersionManager();

  // The shipped revisions; none when the resource "attached" does not give them.
  static std::optional<Revisions> LoadAttachedVersion(PlatformType platform);

  // Loads the shipped pack and list. `eventEnd` hears whether the game can go on.
  void LoadLocalResourceData(Delegate<void(bool)> eventEnd);
  // The file names in the addresses are the revisions; `assetUrl` has one address for each platform.
  // Without `eventEnd` the files only go into the cache.
  void LoadResourceData(const std::string& resUrl, const std::string& assetUrl, Delegate<void(bool)> eventEnd);
  void SetCallback(Delegate<void(VersionType, float)> eventProcessing);
  void Clear();

  const std::string& GetAssetURL() const { return m_baseAssetURL; }
  static std::string GetAssetUrl(std::string_view data, PlatformType platform);
  static std::filesystem::path GetVersionFilePath();

  std::string GetResourceVersion() const;
  std::string GetAssetVersion() const;
  static std::string GetBundleVersion();
  std::string GetFullVersion() const;
  // Whether a friend's build can play against this one.
  static bool IsBuildVersionOk(std::string_view friendVersion);

  // Raised when a table pack has been loaded, for those who keep state that is derived from it.
  Event<void()> tablesLoaded;

 private:
  static constexpr int TRY_MAX_COUNT = 2;  // retries after the first try

  struct VersionData {
    std::string attached;
    std::string target;
    std::string extension;
  };

  struct DownloadData {
    VersionType type = VersionType::None;
    std::string target_url;
    std::optional<std::filesystem::path> cacheFile;  // none for a shipped copy
    bool isOnDevice = false;
    int try_count = 0;
  };

  void QueueDownloads(const std::string& resUrl, const std::string& assetUrl);
  void CheckDownloadData(VersionType type, const std::string& url, VersionData& data);
  void SetNextDownload(bool isSuccess);
  void OnCallbackDownloadAndLoad(const WWWManager::WWWObject& answer);
  bool Read(const DownloadData& download, const std::string& bytes);
  bool ReadTables(const std::string& bytes);
  void Finish(bool isSuccess);
  void UpdateProcessing(float rate);

  VersionData m_ResourceData;
  VersionData m_AssetData;
  std::deque<DownloadData> m_listDownload;
  std::optional<DownloadData> m_activatedDownload;
  Delegate<void(VersionType, float)> m_eventProcessing;
  Delegate<void(bool)> m_eventEnd;
  bool m_isDownloadOnly = false;
  std::string m_baseAssetURL;
};
