#pragma once

#include "engine/scene/Component.h"

// The unseen wall that catches the arrows which miss everything.
class ColliderCtrl final : public Component {
 public:
  void SetEnvs(float distance, float offset);

 private:
  Ref<SceneObject> trans;
  Ref<SceneObject> transCheckMiss;

  COMPONENT(ColliderCtrl, Component, trans, transCheckMiss);
};
