#pragma once

#include <string>

#include "engine/scene/Component.h"

// Sends another object the message that a clip's event names.
class AnimEventTransfer final : public Component {
 public:
  void OnAnimEvent(const std::string& func_name);

  Ref<SceneObject> goDest;

  COMPONENT(AnimEventTransfer, Component, goDest);
  MESSAGES(OnAnimEvent);
};
