#pragma once

#include <optional>

#include "base/Math.h"

class SceneObject;

// The rectangle around the active widgets below an object, in its space, or none. Floating ones do not count.
std::optional<Rect> ContentBounds(const SceneObject& object);
