/*
 * Works out from the seed and the field's tables which scene, sounds, objects and animations a
 * match needs, then requests them from the ResourceManager. LoadData requests them for play;
 * CheckExistPreDownloadData requests only what is not yet on the device and counts the answers
 * until none is due. Both start with Clear, so one instance follows one job at a time, and
 * starting a second withdraws the first. The lists of pending names and unanswered requests shrink
 * as answers arrive, and Clear cancels what remains.
 */
#include "shell/assets/IngameAssetsLoader.h"

#include <algorithm>

#include "base/Text.h"
#include "core/CommonDefines.h"
#include "core/tables/CellText.h"
#include "core/tables/FieldRows.h"
#include "core/tables/RandomGenerator.h"
#include "core/tables/TableManager.h"
#include "shell/assets/AssetName.h"
#include "shell/assets/ResourceManager.h"

using Type = IngameAssetsLoader::IngameAssetType;

std::vector<IngameAssetsLoader::Need> IngameAssetsLoader::ListNeeds(int seed, const TableHeader_FieldData& field) {
  RandomGenerator random;
  random.Init(seed, CommonDefines::MAX_RANDOM_RANGE_FACTOR);

  std::vector<Need> needs;
  int round = 0;
  for (const auto& factor : TableManager::GetRoundsFactors(field.RoundFactorGroupID)) {
    // The round number goes up with each factor, also when a round yields no targets.
    for (const int id : TableManager::GetTargetIDs(factor->TargetGroupID, random, round++)) {
      if (const auto target = TableManager::GetData<TableHeader_TargetData>(id)) ListNeeds(*target, needs);
    }
  }

  if (const auto shape = TableManager::GetData<TableHeader_FieldShapeData>(field.FieldShapeID)) {
    for (const std::string& name : Text::Split(shape->EnvParticleName, ',')) needs.push_back({Type::SceneObject, name});
    needs.push_back({Type::Sound, shape->EnvSoundName});
    // Must stay the last entry added, because LoadData looks for the scene only at the end of the
    // list.
    needs.push_back({Type::Scene, shape->ResourceName});
  }
  // Removing empty names keeps the order. A field whose scene name is empty loses its scene entry
  // here, and LoadData then returns false.
  std::erase_if(needs, [](const Need& need) { return CommonDefines::IsEmptyString(need.name); });
  return needs;
}

// Names can repeat across targets, as the team effect does for each one. Repeats stay in the list;
// when pre-downloading, CheckCached skips a name that is already awaited.
void IngameAssetsLoader::ListNeeds(const TableHeader_TargetData& target, std::vector<Need>& needs) {
  needs.push_back({Type::Animation, target.CtrlAniFileName});
  if (const auto effect = TableManager::GetData<TableHeader_TargetEffectData>(target.TargetEffectID)) {
    for (const std::string& name : {effect->ActivateEffName, effect->DeathEffName, effect->HitEffName}) {
      needs.push_back({Type::SceneObject, name});
    }
    for (const std::string& names :
         {effect->ActivateSoundName, effect->DeathSoundName, effect->HitBaseSoundName, effect->HitSoundName}) {
      for (const std::string& name : Text::Split(names, ',')) needs.push_back({Type::Sound, name});
    }
  }
  needs.push_back({Type::SceneObject, ResourceManager::TEAMEFFECT_RES_NAME});
  if (const auto shape = TableManager::GetData<TableHeader_TargetShapeData>(target.ShapeID)) {
    needs.push_back({Type::SceneObject, shape->ResourceName});
  }
}

bool IngameAssetsLoader::LoadData(int seed, const RowPtr<TableHeader_FieldData>& field, delegateSceneLoading callback,
                                  bool useAsyncLoad) {
  Clear();
  if (!field) return false;

  const std::vector<Need> needs = ListNeeds(seed, *field);
  const bool hasScene = !needs.empty() && needs.back().type == Type::Scene;
  if (hasScene) {
    // Set before the first request goes out: OnFieldLoaded calls the callback, and Clear needs the
    // name to cancel and unload the scene.
    m_scenefilename = needs.back().name;
    m_callbackObject = std::move(callback);
  }
  for (const Need& need : needs) Reserve(need, useAsyncLoad);
  return hasScene;
}

// Only the scene is requested with a callback. The other requests just bring their assets in, so
// Clear has nothing but the scene to cancel after LoadData.
void IngameAssetsLoader::Reserve(const Need& need, bool useAsyncLoad) {
  ResourceManager& manager = ResourceManager::Instance();
  constexpr int kSave = SaveFlag::Ingame;
  switch (need.type) {
    case Type::Scene:
      return manager.LoadScene(need.name, kSave, {this, &IngameAssetsLoader::OnFieldLoaded}, useAsyncLoad);
    case Type::Sound: return manager.LoadSound(need.name, kSave);
    case Type::SceneObject: return manager.LoadSceneObject(need.name, kSave, {}, useAsyncLoad);
    case Type::Animation: return manager.LoadAni(need.name, kSave);
    case Type::None: return;
  }
}

void IngameAssetsLoader::OnFieldLoaded(const std::string& sceneName) { m_callbackObject(sceneName); }

bool IngameAssetsLoader::CheckExistPreDownloadData(int seed, const RowPtr<TableHeader_FieldData>& field,
                                                   DownloadProgress callbackProgress, Delegate<void()> callback) {
  Clear();
  if (!field) return false;
  for (const Need& need : ListNeeds(seed, *field)) PreDownload(need);

  // Only now, so that an answer from a resident archive cannot end a list that is still growing.
  m_callbackProgress = std::move(callbackProgress);
  m_callbackEnd = std::move(callback);
  // Taken once the list is complete, as the fixed total for OnProgress. It counts names, not
  // requests: "Forest@Oak" adds two when neither of its archives is cached. Names answered during
  // the loop have already left the list and are not counted.
  m_nMaxCachingTarget = m_listPreDownload.size();
  return m_nMaxCachingTarget > 0;
}

void IngameAssetsLoader::PreDownload(const Need& need) {
  const std::optional<AssetName> name = AssetName::Parse(need.name);
  if (!name) return;
  // Both checks must run, since each may add a name to the list; joining them in one condition
  // would skip the second whenever the first is true. For "Forest@Oak" they add "forest" and
  // "Oak".
  const bool needsBase = CheckCached(name->base, name->base);
  const bool needsArchive = CheckCached(name->archive, name->resource);
  if (!needsBase && !needsArchive) return;
  // Recorded before the request is made, so that an answer arriving during the call finds the
  // entry and removes it.
  m_listCaching.push_back(need);

  ResourceManager& manager = ResourceManager::Instance();
  constexpr int kSave = SaveFlag::PreCaching;
  const DownloadProgress progress(this, &IngameAssetsLoader::OnProgress);
  switch (need.type) {
    case Type::Scene:
      return manager.LoadScene(need.name, kSave, {this, &IngameAssetsLoader::OnLoaded_Scene}, true, progress);
    case Type::Sound: return manager.LoadSound(need.name, kSave, {this, &IngameAssetsLoader::OnLoaded_Sound}, progress);
    case Type::SceneObject:
      return manager.LoadSceneObject(need.name, kSave, {this, &IngameAssetsLoader::OnLoaded_SceneObj}, true, progress);
    case Type::Animation: return manager.LoadAni(need.name, kSave, {this, &IngameAssetsLoader::OnLoaded_Ani}, progress);
    case Type::None: return;
  }
}

// True when this adds a name to wait for.
bool IngameAssetsLoader::CheckCached(const std::string& archive, const std::string& pendingName) {
  // An empty archive means that the name has no base. A name already in the list is not added
  // again, as one answer removes it.
  if (archive.empty() || std::ranges::count(m_listPreDownload, pendingName) > 0) return false;
  if (ResourceManager::Instance().IsPreCached(archive)) return false;
  m_listPreDownload.push_back(pendingName);
  return true;
}

// Rebuilds the delegate that PreDownload passed for this type, because Clear has to name the same
// callback to cancel it. The two switches must be changed together.
AnyDelegate IngameAssetsLoader::AnswerFor(IngameAssetType type) {
  switch (type) {
    case Type::Sound: return delegateSoundLoading(this, &IngameAssetsLoader::OnLoaded_Sound);
    case Type::SceneObject: return delegateSceneObjectLoading(this, &IngameAssetsLoader::OnLoaded_SceneObj);
    case Type::Animation: return delegateAniLoading(this, &IngameAssetsLoader::OnLoaded_Ani);
    default: return delegateSceneLoading(this, &IngameAssetsLoader::OnLoaded_Scene);
  }
}

void IngameAssetsLoader::OnLoaded_Scene(const std::string& sceneName) { OnPreDownloaded(sceneName); }

void IngameAssetsLoader::OnLoaded_Sound(std::shared_ptr<AudioClip>, const std::string& resName) {
  OnPreDownloaded(resName);
}

void IngameAssetsLoader::OnLoaded_SceneObj(bool, ::SceneObject* obj, const std::string& resName) {
  if (obj) obj->Destroy();  // the download was shared with a request that wanted the model
  OnPreDownloaded(resName);
}

void IngameAssetsLoader::OnLoaded_Ani(std::shared_ptr<AnimationClip>, const std::string& resName) {
  OnPreDownloaded(resName);
}

void IngameAssetsLoader::OnPreDownloaded(const std::string& resName) {
  // The parse result can be used unchecked, since PreDownload lists only needs whose names have
  // parsed. One answer settles every listed need with this resource.
  std::erase_if(m_listCaching, [&](const Need& need) { return AssetName::Parse(need.name)->resource == resName; });
  // The end is reported only by the answer that removes the last name. A repeated answer removes
  // nothing and so cannot report it again.
  if (std::erase(m_listPreDownload, resName) > 0 && m_listPreDownload.empty()) m_callbackEnd();
}

void IngameAssetsLoader::OnProgress(float value) {
  // Zero while the list is still being built and after Clear; returning here also avoids a
  // division by zero.
  if (m_nMaxCachingTarget == 0) return;
  const auto answered = static_cast<float>(m_nMaxCachingTarget - m_listPreDownload.size());
  // The running download counts as a fraction of one name. With 4 names in total, 3 still due and
  // a value of 0.5, the rate is (1 + 0.5) / 4 = 0.375. The cap keeps the rate from passing 1.
  m_callbackProgress(std::min(1.f, (answered + value) / static_cast<float>(m_nMaxCachingTarget)));
}

void IngameAssetsLoader::Clear() {
  // The members are emptied before the manager is called, so a call that comes back into this
  // object meets a cleared state. The local copies keep what is still to be cancelled.
  const std::string scene = std::exchange(m_scenefilename, {});
  const std::vector<Need> unanswered = std::exchange(m_listCaching, {});
  m_callbackObject = nullptr;
  m_callbackProgress = nullptr;
  m_callbackEnd = nullptr;
  m_nMaxCachingTarget = 0;
  m_listPreDownload.clear();

  ResourceManager* manager = ResourceManager::Instance_noneCreate();
  // Without a manager, resetting the members is all that happens.
  if (!manager) return;
  if (!scene.empty()) {
    // Has to match the delegate given in Reserve.
    manager->CancelReserve(scene, delegateSceneLoading(this, &IngameAssetsLoader::OnFieldLoaded));
    UnloadSceneData(scene);
  }
  for (const Need& need : unanswered) {
    manager->CancelReserve(need.name, AnswerFor(need.type), {this, &IngameAssetsLoader::OnProgress});
  }
}

void IngameAssetsLoader::UnloadSceneData(const std::string& targetScene) {
  const std::optional<AssetName> name = AssetName::Parse(targetScene);
  // The scene is known by the resource part of the name. It may not have been loaded yet when
  // Clear runs, hence the test.
  if (name && Scenes::IsLoaded(name->resource)) Scenes::Unload(name->resource);
}
