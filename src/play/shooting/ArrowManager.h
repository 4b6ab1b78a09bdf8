#pragma once

#include <deque>
#include <vector>

#include "core/VolatileComponentSingleton.h"
#include "play/shooting/ArrowObject.h"

// The pool of arrows, for the bows and for flight. Its object must stand at the world's origin.
class ArrowManager final : public VolatileComponentSingleton<ArrowManager> {
 public:
  void InitPool(int count);
  void CreateArrow();

  // Null for an item without an arrow model.
  ArrowObject* GetArrow(int id, bool use_alternative, bool is_display_mode, ArrowObject::ShapeCallback callback);
  ArrowObject* GetDisplayArrow(int id, bool use_alternative, ArrowObject::ShapeCallback callback);
  void Free(ArrowObject* arrow);
  // Takes back every arrow that has flown.
  void ClearArrows();
  // The flown arrow that this object is a part of.
  ArrowObject* Get(const SceneObject& part) const;

 private:
  Ref<SceneObject> objArrow;

  std::deque<Ref<ArrowObject>> m_queuePool;
  std::vector<Ref<ArrowObject>> m_listActivated;

  void OnDestroyed() override { ClearArrows(); }

  COMPONENT(ArrowManager, Component, objArrow);
};
