/*
 * Keeps a list of touches by marking and sweeping. UpdateNativeTouches marks each touch as ended,
 * a new report through HandleNativeInput revives it, and the next update removes those still
 * marked.
 */
#include "play/shooting/ForceTouchManager.h"

#include <algorithm>

#include "core/Debug.h"

void ForceTouchManager::HandleNativeInput(NativeTouch touch) {
  const auto known = std::ranges::find(touches, touch.id, &NativeTouch::id);
  if (known == touches.end()) {
    touch.phase = TouchPhase::Began;
    touches.push_back(touch);
    return Debug::Log(Format("ForceTouch : {0} : {1}", touch.id, touch.force / touch.maxforce));
  }
  constexpr float kStillSquared = 1e-10f;
  // Compares squared lengths, so a movement shorter than 0.00001 counts as standing still.
  touch.phase = glm::dot(touch.delta, touch.delta) < kStillSquared ? TouchPhase::Stationary : TouchPhase::Moved;
  *known = touch;
}

void ForceTouchManager::HandleInput(int pointerId, TouchPhase phase, Vec2 position, Vec2 deltaPosition) {
  // Appended without looking for the id, unlike in HandleNativeInput.
  touches.push_back({.id = pointerId,
                     .pos = position,
                     .delta = deltaPosition,
                     .phase = phase,
                     .force = 1,
                     .maxforce = -1,
                     .radius = -1});
}

void ForceTouchManager::UpdateNativeTouches() {
  // Swept before marking; the other way round, all touches would go at once. An ended touch thus
  // stays visible until the next call.
  std::erase_if(touches, [](const NativeTouch& touch) { return touch.phase == TouchPhase::Ended; });
  for (NativeTouch& touch : touches) touch.phase = TouchPhase::Ended;
}
