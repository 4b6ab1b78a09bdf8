#pragma once

#include "base/Enum.h"
#include "core/Singleton.h"

// Takes requests for named haptic patterns. No device plays them: what the player feels comes from VibratorAndroid.
class HapticManager final : public Singleton<HapticManager> {
 public:
  NESTED_ENUM(Type, Selection, Impact_light, Impact_medium, Impact_heavy, Notification_success, Notification_warning,
              Notification_error, Max);

  void Init() { CheckEnabled(); }
  void CheckEnabled();
  void Clear() { m_initialized = false; }
  void Play(Type type) const;

 private:
  bool m_initialized = false;  // stays so: patterns on top of the vibrator's pulses would double them
  bool m_enabled = true;
};
