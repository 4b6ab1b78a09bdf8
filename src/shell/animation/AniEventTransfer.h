#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

// Passes a clip's event on to several objects, as one message.
class AniEventTransfer final : public Component {
 public:
  void AnimEvent();

  std::vector<Ref<SceneObject>> goDest;
  std::string strEventFunction;

  COMPONENT(AniEventTransfer, Component, goDest, strEventFunction);
  MESSAGES(AnimEvent);
};
