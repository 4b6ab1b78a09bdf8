/*
 * Puts an archer's three handlers on the shared drag events and takes them off again.
 */
#include "play/shooting/InputManager.h"

#include <utility>

void InputManager::SetEvent(Handler inputStart, Handler inputIng, Handler inputEnd) {
  // Removes the earlier handlers first, or they would go on being called beside the new ones.
  Clear();
  Shared& drags = Drags();
  drags.IsActivated = true;
  // A copy is kept in the member, because Clear needs it to remove this handler.
  drags.OnDragStart += m_actionInputStart = std::move(inputStart);
  drags.OnDragging += m_actionInputIng = std::move(inputIng);
  drags.OnDragEnd += m_actionInputEnd = std::move(inputEnd);
}

void InputManager::Clear() {
  Shared& drags = Drags();
  // Shared, so this silences every drag processor.
  drags.IsActivated = false;
  drags.OnDragStart -= std::exchange(m_actionInputStart, {});
  drags.OnDragging -= std::exchange(m_actionInputIng, {});
  drags.OnDragEnd -= std::exchange(m_actionInputEnd, {});
}
