#pragma once

#include <string>
#include <vector>

#include "core/Debug.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace Utility {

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
