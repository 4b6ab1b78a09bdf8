#pragma once

#include "engine/scene/SceneObject.h"

// Shows an object afresh, so that its default clip, its tweens and its particles start over.
inline void Replay(SceneObject& object) {
  object.SetActive(false);
  object.SetActive(true);
}
