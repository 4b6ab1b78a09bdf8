#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "shell/assets/AssetVersionManager.h"

// Which revision of each archive is wanted and where it is, from the shipped asset list and a newer one.
class AssetCatalog {
 public:
  static constexpr int kNoRevision = -1;

  bool LoadAssetList(bool isAttached, std::string_view data);
  void DropLists();
  // One archive a line, whose shipped copy must not be used.
  void SetSkipList(std::string_view lines);

  int GetAssetRevision(const std::string& archive) const;
  int GetAttachedAssetRevision(const std::string& archive) const;
  bool IsLoadFromAttached(const std::string& archive) const;
  bool IsPreCached(const std::string& archive) const;

  // These two log an error for an archive in no list, and give null and an empty text.
  const AssetVersionData* GetVersionData(const std::string& archive) const;
  std::string GetBundlePath(const std::string& archive) const;

 private:
  const AssetVersionData* Wanted(const std::string& archive) const;

  std::optional<AssetVersionManager::AssetList> m_attached;
  std::optional<AssetVersionManager::AssetList> m_current;
  std::set<std::string> m_skipped;
};
