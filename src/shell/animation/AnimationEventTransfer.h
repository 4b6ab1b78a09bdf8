#pragma once

#include <string>

#include "engine/scene/Component.h"

// Passes a clip's event on to another object, as a fixed message.
class AnimationEventTransfer final : public Component {
 public:
  void AnimEvent();

  Ref<SceneObject> goDest;
  std::string strEventFunction;

  COMPONENT(AnimationEventTransfer, Component, goDest, strEventFunction);
  MESSAGES(AnimEvent);
};
