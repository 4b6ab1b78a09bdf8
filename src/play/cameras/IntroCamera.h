#pragma once

#include "engine/scene/Component.h"

// Hears the event with which a stage's opening flight ends.
class IntroCamera final : public Component {
 public:
  void ShowMainCamera();

  COMPONENT(IntroCamera, Component);
  MESSAGES(ShowMainCamera);
};
