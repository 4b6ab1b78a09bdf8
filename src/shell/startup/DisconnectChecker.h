#pragma once

#include "base/DateTime.h"
#include "engine/scene/Component.h"

// Shows a message while the device has no network, unless the player chose to play offline.
class DisconnectChecker final : public Component {
 private:
  void OnStart() override;
  void OnFixedStep() override;

  Ref<SceneObject> _messgeUI;
  DateTime _nextTime;

  COMPONENT(DisconnectChecker, Component, _messgeUI);
};
