#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

// Searches and moves in the scene hierarchy.
namespace Utility {

// The child keeps its local placement, not its place in the world.
void SetParentSaveChildLocalTranform(SceneObject* parent, SceneObject& child);
// Depth first, starting with the node itself.
SceneObject* FindChild(SceneObject* node, std::string_view name);
// The nearest node of this name from `node` upwards, or else the topmost.
SceneObject* FindRootParent(SceneObject* node, std::string_view name = {});

// On the object itself, or else on its nearest ancestor that has one.
template <class T>
T* FindInParents(const SceneObject* node) {
  return node ? node->GetComponentInParent<T>() : nullptr;
}

// Those of inactive objects too.
template <class T>
std::vector<T*> FindCompomentAll() {
  return Scenes::FindComponents<T>(Include::Inactive);
}

template <class T>
T& EditmodeCreateSceneObject(const std::string& name) {
  Debug::Log(Format("Editmode : Create {0}", name));
  return SceneObject::Create("Editmode_" + name).AddComponent<T>();
}

}  // namespace Utility
