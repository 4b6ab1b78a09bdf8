#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "engine/scene/SceneObject.h"

class Template;

// The loaded scenes, and searches through them.
namespace Scenes {

// Replaces every scene with the resource "Scenes/<name>" at the start of the next frame.
void Load(std::string_view name);
// Adds a scene at once, under its template's name. The active scene stays what it was.
void LoadAdditive(const Template& scene);
void Unload(std::string_view name);
bool IsLoaded(std::string_view name);

// Empty before the first load.
const std::string& ActiveName();
Event<void(const std::string& previous, const std::string& current)>& ActiveChanged();

// The top objects of one scene, or of all of them and of those that outlive scenes.
std::vector<SceneObject*> TopObjects(std::string_view name);
std::vector<SceneObject*> TopObjects();

SceneObject* Find(std::string_view name, Include include = Include::ActiveOnly);
SceneObject* FindWithTag(std::string_view tag, Include include = Include::ActiveOnly);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag, Include include = Include::ActiveOnly);

template <class T>
T* FindComponent(Include include = Include::ActiveOnly) {
  for (const SceneObject* top : TopObjects()) {
    if (T* found = top->GetComponentInChildren<T>(include)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindComponents(Include include = Include::ActiveOnly) {
  std::vector<T*> all;
  for (const SceneObject* top : TopObjects()) {
    for (T* found : top->GetComponentsInChildren<T>(include)) all.push_back(found);
  }
  return all;
}

}  // namespace Scenes
