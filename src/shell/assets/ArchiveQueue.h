#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "base/Event.h"
#include "engine/scene/Sequence.h"
#include "shell/assets/AssetName.h"
#include "shell/assets/ProcessData.h"

class AssetCatalog;
class Component;
class IngamePools;
class ShaderExceptions;

// The road of ResourceManager's requests: archives are downloaded one at a time, then loaded one at a time, both in
// the order of arrival, and are then kept or let go as their save type says.
class ArchiveQueue {
 public:
  // The sequences run on `host`.
  ArchiveQueue(Component& host, const AssetCatalog& catalog, const ShaderExceptions& shaderExceptions,
               IngamePools& pools);

  // The asset, if its archive is resident; the save type then applies to that archive as well.
  std::shared_ptr<Asset> GetLoadedData(const std::string& name, int saveType);
  void AddToDownload(const AssetCallback& callback, const std::string& name, int saveType, bool useAsyncLoad,
                     const DownloadProgress& progress);
  // Brings an archive in, after its base archive.
  void ProcessDownLoad(const AssetName& name, int saveType, const DownloadProgress& progress);
  void CancelReserve(const std::string& name, const AnyDelegate& callback, const DownloadProgress& progress);

  void ReleaseIngameArchives();
  void Clear();

 private:
  using Work = std::shared_ptr<ProcessData>;

  // One download, shared by all who want the archive.
  struct DownloadData {
    std::string bundleName;
    std::string bundlePath;
    int revision = 0;
    int saveFlag = SaveFlag::None;
    Event<void(float)> callbackProgress;
    int referenceCount = 0;
  };

  struct ArchiveData {
    std::shared_ptr<Archive> bundle;  // null while a base archive is on its way
    int revision = 0;
    int saveFlag = SaveFlag::None;
  };

  // Downloading
  void RequestBaseArchive(const std::string& base, int saveType, const DownloadProgress& progress);
  bool AddDownloadList(const std::string& archive, int saveType, const DownloadProgress& progress);
  std::shared_ptr<DownloadData> FindDownload(const std::string& archive) const;
  void ClearDownloadData(const std::string& archive, const DownloadProgress& progress);
  Sequence DownloadArchives();
  Sequence DownloadArchive(std::shared_ptr<DownloadData> data);
  void OnDownloaded(const DownloadData& data, const std::shared_ptr<Archive>& archive);
  void KeepResident(const std::string& name, const std::shared_ptr<Archive>& archive, int revision, int saveType);

  // Loading
  Work FindWork(const std::string& archive) const;
  ProcessData& WorkFor(const AssetName& name, bool useAsyncLoad);
  bool Withdraw(const std::string& archive, const AnyDelegate& callback, const std::string& resource);
  void Retire(const Work& work);
  void AddLoadData(const std::shared_ptr<Archive>& archive, const std::string& name, int saveFlag);
  void SetNextLoad();
  Sequence LoadAssets();
  Sequence LoadArchive(Work work);
  void CheckBaseArchiveExist(const std::string& base);
  bool AddScene(const ProcessData& work);
  void ServeNext(ProcessData& work);
  std::shared_ptr<Asset> Load(Archive& archive, const std::string& archiveName, const std::string& resource);

  Component& m_host;
  const AssetCatalog& m_catalog;
  const ShaderExceptions& m_shaderExceptions;
  IngamePools& m_pools;

  std::map<std::string, ArchiveData> m_dicLoadedArchives;  // the resident ones
  std::map<std::string, ArchiveData> m_dicSourceArchives;  // the base archives in use

  std::deque<std::shared_ptr<DownloadData>> m_listBundlesToDownload;
  std::shared_ptr<DownloadData> m_activatedDownloadData;
  SequenceHandle m_downloading;

  std::map<std::string, Work> m_dicCallbackData;
  std::deque<Work> m_listBundlesToLoad;
  Work m_activatedLoadData;

  std::set<std::string> m_failedShipped;  // the shipped archives whose failure has been told
};
