#pragma once

#include "engine/scene/Component.h"

// Shows or hides a result and its button together. Scene data may use it; no panel does.
class UIObjectResult final : public Component {
 public:
  void SetActive(bool active) {
    objBtn->SetActive(active);
    objContentRoot->SetActive(active);
  }

 private:
  Ref<SceneObject> objContentRoot;
  Ref<SceneObject> objBtn;

  COMPONENT(UIObjectResult, Component, objContentRoot, objBtn);
};
