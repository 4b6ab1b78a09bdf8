#pragma once

#include "play/shooting/DragProcessor.h"

// An archer's hold on the drag events: one handler for each, replaced together.
class InputManager final : public DragProcessor {
 public:
  using Handler = DragEvent::Handler;

  void SetEvent(Handler inputStart, Handler inputIng, Handler inputEnd);
  void Clear();
  // Starts a drag for a finger that is already down.
  void ForceDragging() { StartDragging(); }

 private:
  Handler m_actionInputStart;
  Handler m_actionInputIng;
  Handler m_actionInputEnd;

  COMPONENT(InputManager, DragProcessor);
};
