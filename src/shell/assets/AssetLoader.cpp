/*
 * Each GetData first records its name and callback through Replace, which withdraws the request
 * before it, and then passes the same pair to ResourceManager.
 */
#include "shell/assets/AssetLoader.h"

#include "core/tables/CellText.h"
#include "shell/assets/ResourceManager.h"

void AssetRequest::Clear() {
  // The name is emptied before anything else, so a second Clear finds nothing to withdraw.
  const std::string name = std::exchange(m_filename, {});
  if (CommonDefines::IsEmptyString(name)) return;
  if (auto* manager = ResourceManager::Instance_noneCreate()) manager->CancelReserve(name, *m_callbackObject);
}

void AssetRequest::Replace(const std::string& name, const AnyDelegate& callback) {
  // Clear needs the old name together with the old callback, so both are overwritten only
  // afterwards.
  Clear();
  m_filename = name;
  m_callbackObject = callback;
}

void AssetLoader::GetData(ObjType type, const std::string& name, const delegateSceneObjectLoading& callback,
                          int saveType, int arg) {
  // Recorded before the request goes out, so an answer given within the call already finds it in
  // place.
  Replace(name, callback);
  ResourceManager::Instance().GetSceneObject(type, name, callback, saveType, arg);
}

void AssetLoaderSound::GetData(const std::string& name, const delegateSoundLoading& callback, int saveType) {
  Replace(name, callback);
  ResourceManager::Instance().LoadSound(name, saveType, callback);
}

void AssetLoaderAni::GetData(const std::string& name, const delegateAniLoading& callback, int saveType) {
  Replace(name, callback);
  ResourceManager::Instance().LoadAni(name, saveType, callback);
}

void AssetLoaderAtlas::GetData(const std::string& name, const delegateAtlasLoading& callback, int saveType) {
  Replace(name, callback);
  ResourceManager::Instance().LoadAtlas(name, saveType, callback);
}
