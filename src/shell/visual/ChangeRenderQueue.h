#pragma once

#include "engine/scene/Component.h"

// Moves its object, and that object's direct children, to a fixed place in the drawing order.
class ChangeRenderQueue final : public Component {
 public:
  void ApplyRenderQueue(int render_queue);
  static void SetRenderQueue(SceneObject* target, int queue);

  int queueNum = 3100;
  bool applyChild = true;

 private:
  void OnStart() override { ApplyRenderQueue(queueNum); }

  COMPONENT(ChangeRenderQueue, Component, queueNum, applyChild);
};
