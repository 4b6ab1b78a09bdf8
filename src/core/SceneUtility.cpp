/*
 * Searches the scene hierarchy by name and moves objects within it.
 */
#include "core/SceneUtility.h"

#include "engine/scene/SceneObject.h"

namespace Utility {

void SetParentSaveChildLocalTranform(SceneObject* parent, SceneObject& child) {
  child.SetParent(parent, Keep::LocalPose);
}

// A null node comes back as null.
SceneObject* FindChild(SceneObject* node, std::string_view name) {
  return !node || node->name == name ? node : node->FindDescendant(name);
}

// An empty name stops at no node, so the climb ends at the root.
SceneObject* FindRootParent(SceneObject* node, std::string_view name) {
  while (node && node->Parent() && (name.empty() || node->name != name)) node = node->Parent();
  return node;
}

}  // namespace Utility
