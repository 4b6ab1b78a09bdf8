#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/Ref.h"
#include "engine/archives/Asset.h"

class SceneObject;

// The assets of the running match by resource name, and the parked copies of its objects.
class IngamePools {
 public:
  // What follows the last "@" or "#".
  static std::string KeyOf(std::string_view name);

  // A name keeps its first asset of each type.
  void AddPoolObject(const std::string& key, std::shared_ptr<Asset> asset);

  // Null, with an error logged, when there is none.
  template <class T>
  std::shared_ptr<T> Find(std::string_view name) const {
    for (auto [entry, end] = m_assets.equal_range(KeyOf(name)); entry != end; ++entry) {
      if (auto typed = std::dynamic_pointer_cast<T>(entry->second)) return typed;
    }
    ReportMissing(name);
    return nullptr;
  }

  // The copy that was parked first, or a new one.
  SceneObject* TakeObject(std::string_view name);
  // Only objects whose name has been taken before are parked.
  void Park(std::string_view name, SceneObject& object, SceneObject& garage);
  void Clear();

 private:
  static void ReportMissing(std::string_view name);

  std::multimap<std::string, std::shared_ptr<Asset>> m_assets;
  std::map<std::string, std::deque<Ref<SceneObject>>> m_parked;
};
