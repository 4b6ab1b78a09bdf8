#pragma once

#include "hud/turn/UIObjectTimer.h"

// A timer that shows only for the last seconds.
class UIObjectRaceTimer final : public UIObjectTimer {
 public:
  static constexpr float VIEW_TIME = 6;

  void SetTime(float time, float rate) override;

  COMPONENT(UIObjectRaceTimer, UIObjectTimer);
};
