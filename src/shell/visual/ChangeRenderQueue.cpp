/*
 * Writes the queue number into the materials of the object and, with applyChild, its direct
 * children, passing over those without a Renderer.
 */
#include "shell/visual/ChangeRenderQueue.h"

#include "engine/render/Renderer.h"

void ChangeRenderQueue::ApplyRenderQueue(int render_queue) {
  SetRenderQueue(&Node(), render_queue);
  if (!applyChild) return;
  for (SceneObject* child : Node().Children()) SetRenderQueue(child, render_queue);
}

void ChangeRenderQueue::SetRenderQueue(SceneObject* target, int queue) {
  if (auto* renderer = target ? target->GetComponent<Renderer>() : nullptr) renderer->OwnMaterial().renderQueue = queue;
}
