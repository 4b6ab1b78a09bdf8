#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/ComponentSingleton.h"
#include "shell/assets/AssetTypes.h"

class ArchiveQueue;
class AssetCatalog;
class DefaultAssets;
class IngamePools;
class ShaderExceptions;

// The one way to content in archives, by asset name (see AssetName). A request for a resident archive is answered
// inside the call, any other some frames later, and one for a missing asset never.
class ResourceManager final : public ComponentSingleton<ResourceManager> {
 public:
  using ObjType = ::ObjType;

  static constexpr char TEAMEFFECT_RES_NAME[] = "Etc2#X";
  static std::string GetFlagResName(std::string_view countryName);
  static std::string GetEmoticonAtlasName();
  static std::string GetTargetTypeIconName(std::string_view targetName);

  ResourceManager();
  ~ResourceManager() override;

  // Once the asset list is loaded, and again after every Clear.
  void Initialize();
  static void InitDownloadEnvs();
  void Clear();
  // The shipped stand-ins: portraits, icons and models that show until the real ones arrive. Initialize loads them.
  void LoadDefaultData();
  void ClearDefaultData();
  void ClearShaderExceptions();
  // Between matches: releases what was kept as SaveFlag::Ingame, and the pools.
  void ClearIngameAssets();
  // Forgets every request and every resident archive.
  void ClearAssets();

  // False when the list is malformed, which leaves its slot empty.
  bool LoadAssetList(bool isAttached, std::string_view data);
  // Whether the archive needs no download.
  bool IsPreCached(const std::string& archive) const;

  // Shipped stand-ins; null for a kind that has none.
  std::shared_ptr<Texture> GetDefaultImage(ObjType type, int arg = 0) const;
  SceneObject* GetDefaultObject(ObjType type, int arg = 0) const;
  std::shared_ptr<Texture> GetDefaultProfileImg(std::string_view name, bool isAi) const;

  // These two always answer inside the call: with the asset, or with the default and later again with the asset.
  void GetImage(ObjType type, const std::string& name, const delegateImageLoading& callback,
                int saveType = SaveFlag::None, int arg = 0, const DownloadProgress& progress = {});
  void GetSceneObject(ObjType type, const std::string& name, const delegateSceneObjectLoading& callback,
                      int saveType = SaveFlag::None, int arg = 0, const DownloadProgress& progress = {});

  // Without a callback these only bring the archive in, and with SaveFlag::Ingame the asset into the pools.
  void LoadImage(const std::string& name, int saveType, const delegateImageLoading& callback = {},
                 bool useAsyncLoad = false, const DownloadProgress& progress = {});
  void LoadSceneObject(const std::string& name, int saveType, const delegateSceneObjectLoading& callback = {},
                       bool useAsyncLoad = false, const DownloadProgress& progress = {});
  void LoadSound(const std::string& name, int saveType, const delegateSoundLoading& callback = {},
                 const DownloadProgress& progress = {});
  void LoadAni(const std::string& name, int saveType, const delegateAniLoading& callback = {},
               const DownloadProgress& progress = {});
  void LoadAtlas(const std::string& name, int saveType, const delegateAtlasLoading& callback = {},
                 bool useAsyncLoad = false, const DownloadProgress& progress = {});
  // Adds the scene to those loaded; whoever asked for it unloads it.
  void LoadScene(const std::string& name, int saveType, const delegateSceneLoading& callback = {},
                 bool useAsyncLoad = false, const DownloadProgress& progress = {});
  void LoadString(const std::string& name, const delegateStringLoading& callback);

  // Withdraws a request that still waits:  CancelReserve(name, delegateSoundLoading(this, &Voice::OnLoaded))
  void CancelReserve(const std::string& name, const AnyDelegate& callback, const DownloadProgress& progress = {});

  // What was loaded with SaveFlag::Ingame. T is SceneObject, which gives a pointer to a copy, or AnimationClip,
  // AudioClip or Texture, which give a shared_ptr. Null, with an error logged, when it is not there.
  template <class T>
  using Pooled = std::conditional_t<std::is_same_v<T, SceneObject>, SceneObject*, std::shared_ptr<T>>;
  template <class T>
  Pooled<T> GetPoolObject(std::string_view name);
  // Parks a copy for the next GetPoolObject.
  void FreeObject(std::string_view name, SceneObject* obj);
  void ClearPoolObject();

 private:
  void OnAwake() override;
  void LoadSkipAssetsList();
  void OnLoadedShader(const std::string& assetName, const std::string& data);
  void PreloadAssetData();

  std::unique_ptr<AssetCatalog> m_catalog;
  std::unique_ptr<DefaultAssets> m_defaults;
  std::unique_ptr<ShaderExceptions> m_shaderExceptions;
  std::unique_ptr<IngamePools> m_pools;
  std::unique_ptr<ArchiveQueue> m_queue;

  COMPONENT(ResourceManager, Component);
};
