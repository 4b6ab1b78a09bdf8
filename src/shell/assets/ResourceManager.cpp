/*
 * Answers requests for archive content by asset name. Images, objects, clips and atlases are first
 * looked up as loaded data in m_queue and answered at once; otherwise the request goes into the
 * same queue, as those for scenes and strings do from the start. GetImage and GetSceneObject
 * bridge the wait with a default, so they count on Initialize having loaded m_defaults. What is
 * kept for a match is fetched through m_pools.
 */
#include "shell/assets/ResourceManager.h"

#include "base/Text.h"
#include "core/Debug.h"
#include "core/tables/TableManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/archives/DownloadCache.h"
#include "engine/archives/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Atlas.h"
#include "shell/assets/ArchiveQueue.h"
#include "shell/assets/AssetCatalog.h"
#include "shell/assets/CopyOfClip.h"
#include "shell/assets/DefaultAssets.h"
#include "shell/assets/IngamePools.h"
#include "shell/assets/ShaderExceptions.h"

namespace {

constexpr uint64_t kDownloadCacheBytes = uint64_t{1} << 30;

std::string ResourceOf(const std::string& name) { return AssetName::Parse(name).value_or(AssetName{}).resource; }

// Null means either that nothing is loaded under the name or that it is of another type. The
// callers cannot tell the two apart and queue the request in both cases.
template <class T>
std::shared_ptr<T> Resident(ArchiveQueue& queue, const std::string& name, int saveType) {
  return std::dynamic_pointer_cast<T>(queue.GetLoadedData(name, saveType));
}

}  // namespace

std::string ResourceManager::GetFlagResName(std::string_view countryName) {
  return Text::ToLower(Format("flag#{0}", countryName));
}

std::string ResourceManager::GetEmoticonAtlasName() { return "Emoticon#Emoticon"; }

std::string ResourceManager::GetTargetTypeIconName(std::string_view targetName) {
  return Format("TargetType#{0}", targetName);
}

// m_queue is built from the catalog, the shader table and the pools, so the header declares it
// after them. Members are destroyed in reverse order, which means the queue also goes first.
ResourceManager::ResourceManager()
    : m_catalog(std::make_unique<AssetCatalog>()),
      m_defaults(std::make_unique<DefaultAssets>()),
      m_shaderExceptions(std::make_unique<ShaderExceptions>()),
      m_pools(std::make_unique<IngamePools>()),
      m_queue(std::make_unique<ArchiveQueue>(*this, *m_catalog, *m_shaderExceptions, *m_pools)) {}

// Defaulted here and not in the header, where the members' types are still incomplete and
// unique_ptr could not delete them.
ResourceManager::~ResourceManager() = default;

void ResourceManager::OnAwake() { Node().KeepAcrossScenes(); }

// The download limit, the defaults and the skip list are in place before the first request is
// queued. The shader table comes through OnLoadedShader, possibly after this has returned.
void ResourceManager::Initialize() {
  InitDownloadEnvs();
  LoadDefaultData();
  LoadSkipAssetsList();
  LoadString("shaderinfo#shaderinfo", {this, &ResourceManager::OnLoadedShader});
  PreloadAssetData();
}

void ResourceManager::InitDownloadEnvs() { DownloadCache::SetLimit(kDownloadCacheBytes); }

void ResourceManager::LoadSkipAssetsList() { m_catalog->SetSkipList(Resources::LoadText("skipassets").value_or("")); }

void ResourceManager::OnLoadedShader(const std::string&, const std::string& data) { m_shaderExceptions->Load(data); }

// The text is split at commas: "a,b" queues archive a and then b. These requests name an archive
// but no resource.
void ResourceManager::PreloadAssetData() {
  for (const std::string& archive : Text::Split(Resources::LoadText("preloadasset").value_or(""), ',')) {
    m_queue->ProcessDownLoad({.archive = archive}, SaveFlag::Global, {});
  }
}

// The shader table is left alone: ClearShaderExceptions empties it, and the next Initialize
// requests it anew.
void ResourceManager::Clear() {
  Debug::Log("Resource Clear!!!!!!!!!!!!!!!!!!!!!");
  m_catalog->DropLists();
  ClearDefaultData();
  ClearIngameAssets();
  ClearAssets();
}

void ResourceManager::LoadDefaultData() { m_defaults->LoadDefaultData(); }
void ResourceManager::ClearDefaultData() { m_defaults->Clear(); }

void ResourceManager::ClearShaderExceptions() { m_shaderExceptions->Clear(); }

void ResourceManager::ClearIngameAssets() {
  m_queue->ReleaseIngameArchives();
  ClearPoolObject();
}

void ResourceManager::ClearAssets() { m_queue->Clear(); }

bool ResourceManager::LoadAssetList(bool isAttached, std::string_view data) {
  return m_catalog->LoadAssetList(isAttached, data);
}

bool ResourceManager::IsPreCached(const std::string& archive) const { return m_catalog->IsPreCached(archive); }

std::shared_ptr<Texture> ResourceManager::GetDefaultImage(ObjType type, int arg) const {
  return m_defaults->Image(DefaultAssets::GetDefaultObjectName(type, arg));
}

SceneObject* ResourceManager::GetDefaultObject(ObjType type, int arg) const {
  const std::shared_ptr<Template> model = m_defaults->Model(DefaultAssets::GetDefaultObjectName(type, arg));
  return model ? &model->Instantiate() : nullptr;
}

// The name counts just when isAi is set: the portrait is then looked up under "Default/" plus the
// table's image name. A missing portrait, or isAi unset, gives the default for ObjType::Profile.
std::shared_ptr<Texture> ResourceManager::GetDefaultProfileImg(std::string_view name, bool isAi) const {
  const auto portrait = isAi ? m_defaults->Image("Default/" + TableManager::GetAIProfileImgName(name)) : nullptr;
  return portrait ? portrait : GetDefaultImage(ObjType::Profile);
}

void ResourceManager::GetImage(ObjType type, const std::string& name, const delegateImageLoading& callback,
                               int saveType, int arg, const DownloadProgress& progress) {
  if (const auto texture = Resident<Texture>(*m_queue, name, saveType)) {
    return callback(false, texture, ResourceOf(name));
  }
  callback(true, GetDefaultImage(type, arg), ResourceOf(name));
  const bool isNeededAtOnce = type == ObjType::TargetIcon || type == ObjType::BgIcon;
  m_queue->AddToDownload(callback, name, saveType, !isNeededAtOnce, progress);
}

void ResourceManager::GetSceneObject(ObjType type, const std::string& name, const delegateSceneObjectLoading& callback,
                                     int saveType, int arg, const DownloadProgress& progress) {
  if (const auto model = Resident<Template>(*m_queue, name, saveType)) {
    SceneObject& copy = model->Instantiate();
    // The copy takes the full asset name it was requested by; LoadSceneObject leaves the name that
    // Instantiate gives.
    copy.name = name;
    return callback(false, &copy, ResourceOf(name));
  }
  callback(true, GetDefaultObject(type, arg), ResourceOf(name));
  const bool isNeededAtOnce = type == ObjType::Bow || type == ObjType::Arm || type == ObjType::Arrow;
  m_queue->AddToDownload(callback, name, saveType, !isNeededAtOnce, progress);
}

void ResourceManager::LoadImage(const std::string& name, int saveType, const delegateImageLoading& callback,
                                bool useAsyncLoad, const DownloadProgress& progress) {
  if (const auto texture = Resident<Texture>(*m_queue, name, saveType)) {
    return callback(false, texture, ResourceOf(name));
  }
  m_queue->AddToDownload(callback, name, saveType, useAsyncLoad, progress);
}

void ResourceManager::LoadSceneObject(const std::string& name, int saveType, const delegateSceneObjectLoading& callback,
                                      bool useAsyncLoad, const DownloadProgress& progress) {
  if (const auto model = Resident<Template>(*m_queue, name, saveType)) {
    // Without a callback no copy is made, since nobody would receive it.
    if (callback) callback(false, &model->Instantiate(), ResourceOf(name));
    return;
  }
  m_queue->AddToDownload(callback, name, saveType, useAsyncLoad, progress);
}

void ResourceManager::LoadSound(const std::string& name, int saveType, const delegateSoundLoading& callback,
                                const DownloadProgress& progress) {
  // Takes whatever is loaded and leaves the type to CopyOfClip, unlike Resident. A loaded asset of
  // any type therefore ends the request here and is not queued.
  if (const auto asset = m_queue->GetLoadedData(name, saveType)) {
    return callback(CopyOfClip<AudioClip>(asset, name), ResourceOf(name));
  }
  m_queue->AddToDownload(callback, name, saveType, false, progress);
}

void ResourceManager::LoadAni(const std::string& name, int saveType, const delegateAniLoading& callback,
                              const DownloadProgress& progress) {
  if (const auto asset = m_queue->GetLoadedData(name, saveType)) {
    return callback(CopyOfClip<AnimationClip>(asset, name), ResourceOf(name));
  }
  m_queue->AddToDownload(callback, name, saveType, false, progress);
}

void ResourceManager::LoadAtlas(const std::string& name, int saveType, const delegateAtlasLoading& callback,
                                bool useAsyncLoad, const DownloadProgress& progress) {
  if (const auto atlas = Resident<Atlas>(*m_queue, name, saveType)) return callback(atlas, ResourceOf(name));
  m_queue->AddToDownload(callback, name, saveType, useAsyncLoad, progress);
}

void ResourceManager::LoadScene(const std::string& name, int saveType, const delegateSceneLoading& callback,
                                bool useAsyncLoad, const DownloadProgress& progress) {
  // There is no look for loaded data first: each request for a scene goes through the queue.
  m_queue->AddToDownload(callback, name, saveType, useAsyncLoad, progress);
}

void ResourceManager::LoadString(const std::string& name, const delegateStringLoading& callback) {
  m_queue->AddToDownload(callback, name, SaveFlag::Global, false, {});
}

void ResourceManager::CancelReserve(const std::string& name, const AnyDelegate& callback,
                                    const DownloadProgress& progress) {
  // Name and callback together pick the request, so pass the ones it was made with.
  m_queue->CancelReserve(name, callback, progress);
}

// The type picks the route at compile time: objects are taken from the pool, textures are shared
// as they are, and clips pass through CopyOfClip as in LoadSound and LoadAni.
template <class T>
ResourceManager::Pooled<T> ResourceManager::GetPoolObject(std::string_view name) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return m_pools->TakeObject(name);
  } else if constexpr (std::is_same_v<T, Texture>) {
    return m_pools->Find<Texture>(name);
  } else {
    return CopyOfClip<T>(m_pools->Find<T>(name), IngamePools::KeyOf(name));
  }
}

// The template's body is in this file, so other files link against these four lines. A further
// type needs its own line here, or its callers fail to link.
template SceneObject* ResourceManager::GetPoolObject<SceneObject>(std::string_view);
template std::shared_ptr<AnimationClip> ResourceManager::GetPoolObject<AnimationClip>(std::string_view);
template std::shared_ptr<AudioClip> ResourceManager::GetPoolObject<AudioClip>(std::string_view);
template std::shared_ptr<Texture> ResourceManager::GetPoolObject<Texture>(std::string_view);

void ResourceManager::FreeObject(std::string_view name, SceneObject* obj) {
  // Null is ignored, so a caller can return the result of GetPoolObject unchecked.
  if (obj) m_pools->Park(name, *obj, Node());
}

void ResourceManager::ClearPoolObject() { m_pools->Clear(); }
