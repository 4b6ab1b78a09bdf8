/*
 * Keeps a match's assets under their resource names and recycles the objects made from them.
 * TakeObject hands out a parked copy or instantiates the template, Park puts a copy back, and
 * Clear drops the assets and destroys the parked copies.
 */
#include "shell/assets/IngamePools.h"

#include <algorithm>
#include <typeindex>
#include <utility>

#include "core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

// Without a marker, npos + 1 wraps to 0 and the whole name is the key.
std::string IngamePools::KeyOf(std::string_view name) { return std::string(name.substr(name.find_last_of("@#") + 1)); }

void IngamePools::AddPoolObject(const std::string& key, std::shared_ptr<Asset> asset) {
  const auto typeOf = [](const Asset& of) { return std::type_index(typeid(of)); };
  const auto [first, end] = m_assets.equal_range(key);
  // Compares exact types, so a texture and a template can share a name. The asset must not be
  // null, as it is dereferenced here.
  if (std::none_of(first, end, [&](const auto& entry) { return typeOf(*entry.second) == typeOf(*asset); })) {
    m_assets.emplace(key, std::move(asset));
  }
}

SceneObject* IngamePools::TakeObject(std::string_view name) {
  const std::shared_ptr<Template> model = Find<Template>(name);
  if (!model) return nullptr;

  // Creates the queue on the first take, which is what later lets Park accept the object.
  std::deque<Ref<SceneObject>>& parked = m_parked[KeyOf(name)];
  // Copies destroyed while parked leave empty references behind.
  std::erase_if(parked, [](const Ref<SceneObject>& copy) { return !copy; });
  if (parked.empty()) return &model->Instantiate();

  SceneObject& copy = *parked.front();
  parked.pop_front();
  copy.SetLocalPosition(model->Root().LocalPosition());
  copy.SetLocalRotation(model->Root().LocalRotation());
  copy.SetActive(true);
  return &copy;
}

void IngamePools::Park(std::string_view name, SceneObject& object, SceneObject& garage) {
  const auto pool = m_parked.find(KeyOf(name));
  // Parking an object twice would hand it to two takers.
  if (pool == m_parked.end() || std::ranges::count(pool->second, &object, &Ref<SceneObject>::Get) > 0) return;
  pool->second.push_back(object);
  object.SetActive(false);
  object.SetParent(&garage);
}

void IngamePools::Clear() {
  m_assets.clear();
  for (const auto& [key, parked] : std::exchange(m_parked, {})) {
    for (const Ref<SceneObject>& copy : parked) {
      if (copy) copy->Destroy();
    }
  }
}

void IngamePools::ReportMissing(std::string_view name) { Debug::LogError("Not Exist Pool Object >> " + KeyOf(name)); }
