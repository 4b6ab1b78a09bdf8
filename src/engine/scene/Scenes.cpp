/*
 * Passes requests about scenes on to World, which holds their state, and searches the objects in
 * them. A search starts from the top objects of all scenes and gathers every match, each parent
 * before its children; the single finds then return the first of that list, or null.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Template.h"
#include "engine/scene/runtime/World.h"

namespace Scenes {
namespace {

// The member pointer chooses the text to compare, so one walk serves both names and tags.
void Gather(const std::vector<SceneObject*>& objects, std::string SceneObject::*key, std::string_view wanted,
            Include include, std::vector<SceneObject*>& found) {
  for (SceneObject* object : objects) {
    // Also skips the children, which cannot be active under an inactive parent.
    if (include == Include::ActiveOnly && !object->IsActiveInHierarchy()) continue;
    if (object->*key == wanted) found.push_back(object);
    Gather(object->Children(), key, wanted, include, found);
  }
}

std::vector<SceneObject*> FindAll(std::string SceneObject::*key, std::string_view wanted, Include include) {
  std::vector<SceneObject*> found;
  Gather(TopObjects(), key, wanted, include, found);
  return found;
}

SceneObject* First(const std::vector<SceneObject*>& objects) { return objects.empty() ? nullptr : objects.front(); }

}  // namespace

// Only leaves the name with World, so the present scenes are still there when this returns.
void Load(std::string_view name) { World::Get().sceneToLoad = name; }

void LoadAdditive(const Template& scene) { World::Get().AddScene(scene.Root()); }

void Unload(std::string_view name) {
  SceneObject* scene = World::Get().FindScene(name);
  // An unknown name and the active scene are both ignored.
  if (!scene || scene == &World::Get().ActiveScene()) return;
  scene->name.clear();  // so that the same scene can be loaded again within this frame
  scene->Destroy();
}

bool IsLoaded(std::string_view name) { return World::Get().FindScene(name) != nullptr; }

const std::string& ActiveName() { return World::Get().ActiveScene().name; }

Event<void(const std::string&, const std::string&)>& ActiveChanged() { return World::Get().activeSceneChanged; }

std::vector<SceneObject*> TopObjects(std::string_view name) {
  const SceneObject* scene = World::Get().FindScene(name);
  // An unknown name gives the same empty list as a scene without objects; IsLoaded tells them
  // apart.
  return scene ? scene->Children() : std::vector<SceneObject*>();
}

std::vector<SceneObject*> TopObjects() {
  std::vector<SceneObject*> tops;
  for (const SceneObject* scene : World::Get().AllScenes()) {
    for (SceneObject* top : scene->Children()) tops.push_back(top);
  }
  return tops;
}

SceneObject* Find(std::string_view name, Include include) { return First(FindAll(&SceneObject::name, name, include)); }

SceneObject* FindWithTag(std::string_view tag, Include include) { return First(FindAllWithTag(tag, include)); }

std::vector<SceneObject*> FindAllWithTag(std::string_view tag, Include include) {
  return FindAll(&SceneObject::tag, tag, include);
}

}  // namespace Scenes
