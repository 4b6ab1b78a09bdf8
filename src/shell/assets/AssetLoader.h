/*
 * A small base keeps the name and callback of the latest request, and one derived loader per kind
 * of asset fills them in and starts the load.
 */
#pragma once

#include <optional>
#include <string>

#include "shell/assets/AssetTypes.h"

// Remembers one request to ResourceManager, so that its owner can take it back. A new one withdraws the last.
class AssetRequest {
 public:
  void Clear();

 protected:
  void Replace(const std::string& name, const AnyDelegate& callback);

 private:
  // Empty when there is nothing to withdraw. An answer does not empty it; only Clear does.
  std::string m_filename;
  // Has no value until the first request. Clear reads it only behind a non-empty name, which
  // Replace sets along with it.
  std::optional<AnyDelegate> m_callbackObject;
};

class AssetLoader : public AssetRequest {
 public:
  void GetData(ObjType type, const std::string& name, const delegateSceneObjectLoading& callback,
               int saveType = SaveFlag::None, int arg = 0);
};

class AssetLoaderSound : public AssetRequest {
 public:
  void GetData(const std::string& name, const delegateSoundLoading& callback, int saveType = SaveFlag::None);
};

class AssetLoaderAni : public AssetRequest {
 public:
  void GetData(const std::string& name, const delegateAniLoading& callback, int saveType = SaveFlag::None);
};

class AssetLoaderAtlas : public AssetRequest {
 public:
  void GetData(const std::string& name, const delegateAtlasLoading& callback, int saveType = SaveFlag::None);
};
