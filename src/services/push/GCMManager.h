#pragma once

#include <string>

#include "base/Event.h"
#include "services/SceneService.h"

// Keeps the device's push token and registers it with the studio's push service.
class GCMManager final : public SceneService<GCMManager> {
 public:
  // These two do nothing before the first scene. `gmt` is the device's UTC offset in hours.
  static void Setup(const std::string& uid, int64_t gmt);
  static void PushOnOff(const std::string& uid, int onOff);
  static Event<void(bool success)>& PushOnOffCompleteEvent();

  // Whether the push service has the token, on any platform.
  static bool IsDeviceTokenIos();
  static void SetIsDeviceTokenIos(bool isRegistered);
  static std::string SaveRegisterId();

  void Registeration(const std::string& token);
  void SetGCMRegisteration(const std::string& uid, int64_t gmt);

  // Set when the manager is made; the push service reads neither.
  std::string topic = "TestTopic";
  bool UIEnabled = true;

 private:
  void OnCreate() override;
  void OnStart() override;
  Sequence RequestPushRegister(std::string message);
  Sequence RequestPushOnOff(std::string message);

  COMPONENT(GCMManager, Component);
};
