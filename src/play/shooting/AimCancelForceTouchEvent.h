#pragma once

#include "core/ComponentSingleton.h"

// Where a pressure-sensitive screen would be armed to cancel a draw. The cancel itself comes through EventManager.
class AimCancelForceTouchEvent final : public ComponentSingleton<AimCancelForceTouchEvent> {
 public:
  void Activate() {}
  void Deactivate() {}

 private:
  void OnAwake() override { Node().KeepAcrossScenes(); }

  COMPONENT(AimCancelForceTouchEvent, Component);
};
