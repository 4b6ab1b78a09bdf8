#pragma once

#include <memory>

class SceneObject;

// A copy that belongs to no scene yet, so none of its hooks has run. References into the tree point into the copy.
std::unique_ptr<SceneObject> CopyTree(const SceneObject& original);
