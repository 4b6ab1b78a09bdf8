#pragma once

#include "engine/scene/Component.h"

// The player's ears. Sound has no position, so all it does is hold everything while the app is paused.
class AudioListener final : public Component {
  void OnAppPause(bool paused) override;

  COMPONENT(AudioListener, Component);
};
