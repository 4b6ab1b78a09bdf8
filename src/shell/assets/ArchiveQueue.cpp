/*
 * Fetches archives and hands their assets to waiting callbacks, through a download queue and a
 * load queue that each handle one item at a time. A request stores its callback in a work, one per
 * archive, and joins or starts a download. A finished archive moves to the load queue, which
 * serves the work's names and then retires it. Resident archives outlast their work by their
 * flags, and source records hold the base archives that others build on. Callbacks may call back
 * into this class, so the sequences hold their item by shared pointer.
 */
#include "shell/assets/ArchiveQueue.h"

#include <algorithm>

#include "core/Debug.h"
#include "engine/archives/Archive.h"
#include "engine/archives/ArchiveDownload.h"
#include "engine/archives/DownloadCache.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "shell/assets/AssetCatalog.h"
#include "shell/assets/IngamePools.h"
#include "shell/assets/ShaderExceptions.h"

namespace {

constexpr std::string_view kLoading = "LoadAssets";

std::optional<AssetName> ParseOrReport(const std::string& name) {
  std::optional<AssetName> parsed = AssetName::Parse(name);
  if (!parsed) Debug::LogError("Not Exact Bundle Format" + name);
  return parsed;
}

template <class Queue>
auto TakeFirst(Queue& queue) {
  // The item leaves the queue before it is worked on, so code that runs meanwhile no longer finds
  // it there.
  auto first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

ArchiveQueue::ArchiveQueue(Component& host, const AssetCatalog& catalog, const ShaderExceptions& shaderExceptions,
                           IngamePools& pools)
    : m_host(host), m_catalog(catalog), m_shaderExceptions(shaderExceptions), m_pools(pools) {}

// Requests

std::shared_ptr<Asset> ArchiveQueue::GetLoadedData(const std::string& name, int saveType) {
  const std::optional<AssetName> parsed = AssetName::Parse(name);
  // Answers from resident archives alone and starts no download. An archive with a base also needs
  // that base on record.
  if (!parsed || !m_dicLoadedArchives.contains(parsed->archive)) return nullptr;
  if (!parsed->base.empty() && !m_dicSourceArchives.contains(parsed->base)) return nullptr;

  ArchiveData& resident = m_dicLoadedArchives.at(parsed->archive);
  // Flags add up, so ReleaseIngameArchives later judges by every use of the archive.
  resident.saveFlag |= saveType;
  std::shared_ptr<Asset> asset = Load(*resident.bundle, parsed->archive, parsed->resource);
  if (asset && (saveType & SaveFlag::Ingame)) m_pools.AddPoolObject(parsed->resource, asset);
  return asset;
}

// The callback is stored before ProcessDownLoad runs, because a resident archive goes on to
// AddLoadData in that same call and is served only if a work exists.
void ArchiveQueue::AddToDownload(const AssetCallback& callback, const std::string& name, int saveType,
                                 bool useAsyncLoad, const DownloadProgress& progress) {
  const std::optional<AssetName> parsed = ParseOrReport(name);
  if (!parsed) return;

  const bool isScene = std::holds_alternative<delegateSceneLoading>(callback);
  // Such a request gets a work even without a callback. Others without one just have the archive
  // fetched.
  const bool isReservation = !isScene && (saveType & (SaveFlag::Ingame | SaveFlag::PreCaching));
  if (ProcessData::IsSet(callback) || isReservation) {
    // A pre-download is answered for its base archive too, so that the asker can count both.
    if (saveType == SaveFlag::PreCaching && !parsed->base.empty() && !m_catalog.IsPreCached(parsed->base)) {
      ProcessData& baseWork = WorkFor({.archive = parsed->base}, useAsyncLoad);
      // The same callback is withdrawn before it is added again, so two archives with one base
      // leave that asker a single answer for the base.
      std::visit([&](const AnyDelegate& earlier) { baseWork.CancelCallback(earlier, parsed->base); }, callback);
      baseWork.AddCallback(callback, parsed->base, saveType);
    }
    WorkFor(*parsed, useAsyncLoad).AddCallback(callback, parsed->resource, saveType);
  }
  ProcessDownLoad(*parsed, saveType, progress);
}

void ArchiveQueue::CancelReserve(const std::string& name, const AnyDelegate& callback,
                                 const DownloadProgress& progress) {
  const std::optional<AssetName> parsed = ParseOrReport(name);
  // A callback that was no longer waiting changes nothing, so the download keeps the references of
  // the others.
  if (!parsed || !Withdraw(parsed->archive, callback, parsed->resource)) return;

  ClearDownloadData(parsed->archive, progress);
  if (!parsed->base.empty()) {
    // The result is ignored, since only pre-downloads put a callback on the base, while the base's
    // download may hold a reference for other requests too.
    Withdraw(parsed->base, callback, parsed->base);
    ClearDownloadData(parsed->base, progress);
  }
}

void ArchiveQueue::ReleaseIngameArchives() {
  // An archive flagged both ingame and global stays, with the ingame flag gone; one without the
  // global flag is dropped. A work that is loading holds its own reference to its archive.
  for (auto& [name, resident] : m_dicLoadedArchives) resident.saveFlag &= ~SaveFlag::Ingame;
  std::erase_if(m_dicLoadedArchives, [](const auto& entry) { return !(entry.second.saveFlag & SaveFlag::Global); });
  m_dicSourceArchives.clear();
}

void ArchiveQueue::Clear() {
  m_downloading.Stop();
  m_listBundlesToDownload.clear();
  // DownloadArchive compares its item with this pointer after reporting, and so notices a clear
  // made by a listener.
  m_activatedDownloadData = nullptr;

  m_listBundlesToLoad.clear();
  // When a callback of the running load calls this, the empty list ends the loop in LoadArchive,
  // which tests it after each answer.
  if (m_activatedLoadData) m_activatedLoadData->listResNames.clear();
  m_activatedLoadData = nullptr;
  m_host.StopSequence(kLoading);

  m_dicCallbackData.clear();
  m_dicLoadedArchives.clear();
}

// Downloading

void ArchiveQueue::ProcessDownLoad(const AssetName& name, int saveType, const DownloadProgress& progress) {
  if (name.archive.empty()) return;
  // Asked for first, so that a new download of the base queues ahead of a new one for the archive
  // that needs it.
  if (!name.base.empty()) RequestBaseArchive(name.base, saveType, progress);

  const auto resident = m_dicLoadedArchives.find(name.archive);
  // A resident archive serves only while its revision equals the catalog's. After a change from 4
  // to 5 the old entry is dropped and the archive is requested again.
  if (resident != m_dicLoadedArchives.end() && resident->second.revision == m_catalog.GetAssetRevision(name.archive)) {
    resident->second.saveFlag |= saveType;
    // Passed as a copy, so the archive lives through callbacks that may drop the resident entry.
    AddLoadData(std::shared_ptr(resident->second.bundle), name.archive, saveType);
  } else {
    m_dicLoadedArchives.erase(name.archive);
    AddDownloadList(name.archive, saveType, progress);
  }

  // One sequence drains the queue. It is started after the queue has been filled, because it ends
  // when it finds nothing.
  if (!m_listBundlesToDownload.empty() && !m_downloading.IsRunning()) {
    m_downloading = m_host.StartSequence(DownloadArchives());
  }
}

void ArchiveQueue::RequestBaseArchive(const std::string& base, int saveType, const DownloadProgress& progress) {
  // A pre-download only needs the base fetched, so it makes no source record and skips a base that
  // is cached.
  if (saveType == SaveFlag::PreCaching) {
    if (!m_catalog.IsPreCached(base)) AddDownloadList(base, saveType, progress);
    return;
  }

  const int revision = m_catalog.GetAssetRevision(base);
  // A record of another revision goes, together with its archive, so that the new one can take its
  // place.
  if (m_dicSourceArchives.contains(base) && m_dicSourceArchives.at(base).revision != revision) {
    m_dicSourceArchives.erase(base);
  }
  const bool isNewDownload = AddDownloadList(base, saveType, progress);
  if (!FindDownload(base)) return;
  // Made only while a download of the base is queued or running; OnDownloaded puts the archive
  // into it.
  const bool isNewRecord = m_dicSourceArchives.try_emplace(base, ArchiveData{.revision = revision}).second;
  if (isNewDownload && !isNewRecord) Debug::LogError("???");
}

// True when the request began a download of its own.
bool ArchiveQueue::AddDownloadList(const std::string& archive, int saveType, const DownloadProgress& progress) {
  std::shared_ptr<DownloadData> data = FindDownload(archive);
  const bool isNew = !data;
  if (isNew) {
    // An archive that is already open for its work serves this request as well.
    if (const Work work = FindWork(archive); work && work->archive) {
      Debug::Log(work == m_activatedLoadData ? "Exist in m_activatedLoadData " + archive : "Exist in loaded list!");
      // No reference or progress listener is added, as there is no download to wait for.
      KeepResident(archive, work->archive, m_catalog.GetAssetRevision(archive), saveType);
      return false;
    }

    std::string location = m_catalog.GetBundlePath(archive);
    // An unknown location is passed over silently and a missing revision is logged; neither queues
    // a download.
    if (location.empty()) return false;
    const int revision = m_catalog.GetAssetRevision(archive);
    if (revision < 0) {
      Debug::LogError("Not Exist Revision ! : " + archive);
      return false;
    }
    data = std::make_shared<DownloadData>(DownloadData{archive, std::move(location), revision});
    m_listBundlesToDownload.push_back(data);
  }

  // Requests for one archive share its download: flags and listeners add up, and two requests hold
  // two references.
  data->saveFlag |= saveType;
  data->callbackProgress += progress;
  ++data->referenceCount;
  return isNew;
}

std::shared_ptr<ArchiveQueue::DownloadData> ArchiveQueue::FindDownload(const std::string& archive) const {
  // The running download has already left the queue, so it is looked at separately.
  if (m_activatedDownloadData && m_activatedDownloadData->bundleName == archive) return m_activatedDownloadData;
  const auto queued = std::ranges::find(m_listBundlesToDownload, archive, &DownloadData::bundleName);
  return queued == m_listBundlesToDownload.end() ? nullptr : *queued;
}

// Runs after Withdraw, whose effect it relies on. With two callers and two references, the first
// cancel leaves 1; the second finds the work retired and leaves 0.
void ArchiveQueue::ClearDownloadData(const std::string& archive, const DownloadProgress& progress) {
  const std::shared_ptr<DownloadData> data = FindDownload(archive);
  if (!data) return;
  data->callbackProgress -= progress;

  // A request left over from a failed download holds no reference, so the last one stays while anyone waits.
  if (data->referenceCount > 1 || !FindWork(archive)) --data->referenceCount;
  // Takes out a queued download. A running one is not in this list and goes on, but
  // DownloadArchive then lets its archive go.
  if (data->referenceCount <= 0) std::erase(m_listBundlesToDownload, data);
}

// Each download starts at the end of a frame, when all of that frame's requests have joined it.
Sequence ArchiveQueue::DownloadArchives() {
  while (true) {
    co_await EndOfFrame();
    // The next request sees that no sequence runs and starts a new one.
    if (m_listBundlesToDownload.empty()) co_return;
    m_activatedDownloadData = TakeFirst(m_listBundlesToDownload);
    co_await DownloadArchive(m_activatedDownloadData);
  }
}

Sequence ArchiveQueue::DownloadArchive(std::shared_ptr<DownloadData> data) {
  using From = ArchiveDownload::From;
  const bool isShipped = m_catalog.IsLoadFromAttached(data->bundleName);
  ArchiveDownload download(data->bundlePath, data->revision, isShipped ? From::Shipped : From::Network);
  const auto report = [&](float rate) { Engine::Guarded(data->bundleName, [&] { data->callbackProgress(rate); }); };

  while (!download.Poll()) {
    report(download.Progress());
    co_await NextFrame();
  }
  // Polling can finish without a last report, so listeners get a closing 1, but only if the
  // archive arrived.
  if (download.archive) report(1);
  if (data != m_activatedDownloadData) co_return;  // a listener cleared the queue

  // Cleared before OnDownloaded, so that a request made from its callbacks does not join a
  // download that is already over.
  m_activatedDownloadData = nullptr;
  if (data->referenceCount <= 0) {
    if (download.archive) Debug::Log("Ref Count = 0 Unload ");
  } else if (download.archive) {
    OnDownloaded(*data, download.archive);
  } else if (!isShipped || m_failedShipped.insert(data->bundleName).second) {
    // A shipped archive that cannot be read fails the same way every time it is asked for: it is told once.
    Debug::LogError("bundle download >> " + download.error);
  }
}

void ArchiveQueue::OnDownloaded(const DownloadData& data, const std::shared_ptr<Archive>& archive) {
  const std::string& name = data.bundleName;
  DownloadCache::MarkUsed(data.bundlePath, data.revision);
  Debug::Log("bundle downloaded  ==> " + name);

  const auto base = m_dicSourceArchives.find(name);
  // Fills the record made by RequestBaseArchive; one that already has an archive keeps it.
  if (base != m_dicSourceArchives.end() && !base->second.bundle) base->second.bundle = archive;

  // The work also holds the requests of a download that failed earlier.
  const Work work = FindWork(name);
  // If an ingame request failed earlier and a pre-download now succeeds, the flags of both apply,
  // and the archive is kept for the first one too.
  const int saveFlag = data.saveFlag | (work && work->WantsAssets() ? work->SaveTypes() : SaveFlag::None);
  // Comes before AddLoadData, because ServeNext looks in the resident map to decide whether an
  // asset goes to the pools.
  KeepResident(name, archive, data.revision, saveFlag);
  AddLoadData(archive, name, saveFlag);
}

void ArchiveQueue::KeepResident(const std::string& name, const std::shared_ptr<Archive>& archive, int revision,
                                int saveType) {
  if (!(saveType & SaveFlag::kResident)) return;
  // An entry that exists keeps its archive and revision and only gains the flags. ProcessDownLoad
  // therefore erases an outdated one beforehand.
  m_dicLoadedArchives.try_emplace(name, ArchiveData{archive, revision}).first->second.saveFlag |= saveType;
}

// Loading

ArchiveQueue::Work ArchiveQueue::FindWork(const std::string& archive) const {
  return m_dicCallbackData.contains(archive) ? m_dicCallbackData.at(archive) : nullptr;
}

ProcessData& ArchiveQueue::WorkFor(const AssetName& name, bool useAsyncLoad) {
  Work& work = m_dicCallbackData[name.archive];
  // The first request settles the base and the way of loading; later ones join the work as it is.
  if (!work) work = std::make_shared<ProcessData>(name.archive, name.base, useAsyncLoad);
  return *work;
}

// True when the callback was still waiting. A work that nobody needs any more ends here.
bool ArchiveQueue::Withdraw(const std::string& archive, const AnyDelegate& callback, const std::string& resource) {
  const Work work = FindWork(archive);
  if (!work || !work->CancelCallback(callback, resource)) return false;
  if (work->HasRequests()) return true;

  // The local pointer keeps the work alive after its map entry is gone.
  Retire(work);
  std::erase(m_listBundlesToLoad, work);
  if (work == m_activatedLoadData) {
    Debug::Log("Bundle Loading Data Clear : " + archive);
    // The stopped sequence cannot go on to the next work, so the pointer is cleared and
    // SetNextLoad starts a new one.
    m_host.StopSequence(kLoading);
    m_activatedLoadData = nullptr;
    SetNextLoad();
  }
  return true;
}

void ArchiveQueue::Retire(const Work& work) {
  // A callback may have retired this work already and a new one may hold the name. That one must
  // stay, hence the comparison.
  if (FindWork(work->bundleName) == work) m_dicCallbackData.erase(work->bundleName);
  work->listResNames.clear();
  work->archive = nullptr;
}

// Decides what an available archive means for its work. Without a work there is nobody to serve, a
// pure pre-download is answered at once without an asset, and anything else is queued for loading.
void ArchiveQueue::AddLoadData(const std::shared_ptr<Archive>& archive, const std::string& name, int saveFlag) {
  const Work work = FindWork(name);
  if (!work) {
    const bool isKept = m_dicLoadedArchives.contains(name) || m_dicSourceArchives.contains(name);
    if (!isKept) Debug::Log("Asset Callback Cleared! >> " + name);
  } else if (saveFlag == SaveFlag::PreCaching && !work->WantsAssets()) {
    // Out of the map before the callbacks run: a request made by one of them then gets a new work
    // and cannot change the list being walked.
    m_dicCallbackData.erase(name);
    for (const std::string& resource : work->listResNames) work->Execute(resource, nullptr);
  } else if (work != m_activatedLoadData && std::ranges::find(m_listBundlesToLoad, work) == m_listBundlesToLoad.end()) {
    // Reached when the work is neither loading nor queued. One that is will find new names in its
    // own list.
    work->SetData(archive);
    m_listBundlesToLoad.push_back(work);
  }
  SetNextLoad();
}

void ArchiveQueue::SetNextLoad() {
  // The pointer also marks that the load sequence runs, so a second one is not started beside it.
  if (!m_activatedLoadData && !m_listBundlesToLoad.empty()) m_host.StartSequence(kLoading, LoadAssets());
}

Sequence ArchiveQueue::LoadAssets() {
  while (!m_listBundlesToLoad.empty()) {
    m_activatedLoadData = TakeFirst(m_listBundlesToLoad);
    co_await LoadArchive(m_activatedLoadData);
    co_await NextFrame();
  }
  // Stays set through the waits above, so works that arrive meanwhile are taken by this loop.
  m_activatedLoadData = nullptr;
}

// Callbacks add to the work, and may retire it, while this runs.
Sequence ArchiveQueue::LoadArchive(Work work) {
  // Prepares the base's materials before anything from the archive itself is loaded. A missing
  // base is logged and loading goes on.
  if (!work->sourceBundleName.empty()) CheckBaseArchiveExist(work->sourceBundleName);

  while (!work->listResNames.empty()) {
    // Spreads the loading: three assets take at least three frames.
    if (work->useAsyncLoad) co_await NextFrame();
    if (!AddScene(*work)) {
      ServeNext(*work);
      continue;
    }
    const std::string scene = work->archive->Names().front();
    co_await NextFrame();  // the scene's components start first
    for (const SceneObject* top : Scenes::TopObjects(scene)) {
      m_shaderExceptions.ProcessShaderExceptions(*top, work->bundleName);
    }
    // One loaded scene answers the whole list. It is emptied before the callbacks, so that a name
    // added by one of them is kept for another pass.
    work->listResNames.clear();
    work->Execute(scene, nullptr);
  }
  Retire(work);
}

void ArchiveQueue::CheckBaseArchiveExist(const std::string& base) {
  if (!m_dicSourceArchives.contains(base)) return Debug::LogError("Base archive is not recorded : " + base);
  const std::shared_ptr<Archive> archive = m_dicSourceArchives.at(base).bundle;
  if (!archive) return Debug::LogError("Base archive is recorded but not loaded : " + base);

  for (const std::string& resource : archive->Names()) {
    // Load applies the exceptions to templates alone, so materials that stand by themselves are
    // handled here.
    if (const auto material = std::dynamic_pointer_cast<Material>(Load(*archive, base, resource))) {
      m_shaderExceptions.ProcessShaderExceptions(*material, base);
    }
  }
}

// False when the archive holds no scene that can be loaded.
bool ArchiveQueue::AddScene(const ProcessData& work) {
  try {
    const std::shared_ptr<Template> scene = work.archive->Scene();
    if (scene) Scenes::LoadAdditive(*scene);
    return scene != nullptr;
  } catch (const std::exception&) {
    return false;  // loading it as an asset reports the fault
  }
}

void ArchiveQueue::ServeNext(ProcessData& work) {
  // Taken off before loading, so a missing asset is not tried again: the loop in LoadArchive runs
  // until the list is empty.
  const std::string resource = TakeFirst(work.listResNames);
  const std::shared_ptr<Asset> asset = Load(*work.archive, work.bundleName, resource);
  // Looked up for each asset, because a callback of the previous one may have released the
  // archive.
  const auto resident = m_dicLoadedArchives.find(work.bundleName);
  const bool isResident = resident != m_dicLoadedArchives.end();
  Debug::Log(Format("bundle loaded >> {0} unload: {1}", resource, !isResident));
  if (!asset) return Debug::LogError("Loaded Asset is Null : " + resource);

  // Pooled ahead of the callbacks, which can then already rely on the pool.
  if (isResident && (resident->second.saveFlag & SaveFlag::Ingame)) m_pools.AddPoolObject(resource, asset);
  work.Execute(resource, asset);
}

// Null for a missing asset, and for a damaged one, which is logged.
std::shared_ptr<Asset> ArchiveQueue::Load(Archive& archive, const std::string& archiveName,
                                          const std::string& resource) {
  try {
    std::shared_ptr<Asset> asset = archive.Load(resource);
    // Templates get their shader exceptions here, so both GetLoadedData and the load queue hand
    // them out adjusted.
    if (const auto model = std::dynamic_pointer_cast<Template>(asset)) {
      m_shaderExceptions.ProcessShaderExceptions(model->Root(), archiveName);
    }
    return asset;
  } catch (const std::exception& damage) {
    Debug::LogError(damage.what());
    return nullptr;
  }
}
