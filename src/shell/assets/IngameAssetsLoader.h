#pragma once

#include <string>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "shell/assets/AssetTypes.h"

// Gets everything that a match needs: into the pools for play, or ahead of time onto the device. The seed picks among
// a round's target groups, so it must be the one that the field will use.
class IngameAssetsLoader : public Trackable {
 public:
  NESTED_ENUM(IngameAssetType, None, Scene, Sound, SceneObject, Animation);

  IngameAssetsLoader() = default;
  IngameAssetsLoader(const IngameAssetsLoader&) = delete;

  // The field's scene comes last, and `callback` gets its name. False when the field has no scene.
  bool LoadData(int seed, const RowPtr<TableHeader_FieldData>& field, delegateSceneLoading callback,
                bool useAsyncLoad = false);
  // True when something must be downloaded first: then wait for `callback`.
  bool CheckExistPreDownloadData(int seed, const RowPtr<TableHeader_FieldData>& field,
                                 DownloadProgress callbackProgress, Delegate<void()> callback);
  // Withdraws every request and unloads the field's scene.
  void Clear();

  static void UnloadSceneData(const std::string& targetScene);

 private:
  struct Need {
    IngameAssetType type;
    std::string name;
  };

  // In the order of loading. The scene is the last, when the field has one.
  static std::vector<Need> ListNeeds(int seed, const TableHeader_FieldData& field);
  static void ListNeeds(const TableHeader_TargetData& target, std::vector<Need>& needs);

  void Reserve(const Need& need, bool useAsyncLoad);
  void PreDownload(const Need& need);
  bool CheckCached(const std::string& archive, const std::string& pendingName);
  AnyDelegate AnswerFor(IngameAssetType type);

  void OnFieldLoaded(const std::string& sceneName);
  void OnLoaded_Scene(const std::string& sceneName);
  void OnLoaded_Sound(std::shared_ptr<AudioClip> clip, const std::string& resName);
  void OnLoaded_SceneObj(bool isDefault, ::SceneObject* obj, const std::string& resName);
  void OnLoaded_Ani(std::shared_ptr<AnimationClip> clip, const std::string& resName);
  void OnPreDownloaded(const std::string& resName);
  void OnProgress(float value);

  std::string m_scenefilename;
  delegateSceneLoading m_callbackObject;
  DownloadProgress m_callbackProgress;
  Delegate<void()> m_callbackEnd;
  size_t m_nMaxCachingTarget = 0;
  std::vector<std::string> m_listPreDownload;  // the resources and base archives still to come
  std::vector<Need> m_listCaching;             // the requests still to be answered
};
