#pragma once

#include <cstdint>

#include "core/ComponentSingleton.h"

// Pulses the device's vibrator, if it has one and the player allows it. Each scene gets its own.
class VibratorAndroid final : public ComponentSingleton<VibratorAndroid> {
 public:
  // Reads the option again.
  void Init();

  void OnVibrate(int64_t msTime) const;
  void OnShortVibrate() const;
  void StrongVibrate() const;

 private:
  void OnCreate() override { Init(); }

  bool isVibration = true;

  COMPONENT(VibratorAndroid, Component);
};
