/*
 * Switches between waiting and dragging once per update and raises the shared drag events. Waiting
 * ends when a touch begins, dragging when no touch is left. While the shared state is not
 * activated, nothing is raised and is_dragging keeps its value.
 */
#include "play/shooting/DragProcessor.h"

#include "base/PerRun.h"
#include "play/shooting/InputHelper.h"

DragProcessor::Shared& DragProcessor::Drags() { return PerRun<Shared>(); }

void DragProcessor::ClearAll() { Drags() = {}; }

void DragProcessor::StartDragging() {
  is_dragging = true;
  Drags().DragStartPos = InputHelper::TouchPos();
  Drags().OnDragStart(InputHelper::TouchPos());
}

void DragProcessor::OnUpdate() {
  Shared& drags = Drags();
  if (!drags.IsActivated) return;

  if (!is_dragging) {
    if (InputHelper::IsPressed()) StartDragging();
  } else if (InputHelper::IsPress()) {
    // Remembered for the end of the drag, when TouchPos has no touch left and gives zero.
    last_pos = InputHelper::TouchPos();
    drags.OnDragging(last_pos);
  } else {
    is_dragging = false;
    drags.OnDragEnd(last_pos);
    drags.DragStartPos = {};
  }
}
