#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

// Turns touches into drag events. A drag follows the first touch and ends when no finger is left.
class DragProcessor : public Component {
 public:
  using DragEvent = Event<void(Vec3)>;

  // What all drag processors share.
  struct Shared {
    DragEvent OnDragStart;
    DragEvent OnDragging;
    DragEvent OnDragEnd;
    Vec3 DragStartPos;
    bool IsActivated = false;
  };

  static Shared& Drags();
  static void ClearAll();

  void StartDragging();

 private:
  void OnUpdate() override;

  Vec3 last_pos;
  bool is_dragging = false;

  COMPONENT(DragProcessor, Component);
};
