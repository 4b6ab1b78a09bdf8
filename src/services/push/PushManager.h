#pragma once

#include <string>

#include "core/ComponentSingleton.h"

// Leaves reminders on the device while the game is in the background.
class PushManager final : public ComponentSingleton<PushManager> {
 public:
  void MakePush();
  void ClearPush();
  void Return() { ClearPush(); }
  // Replaces an earlier reminder with this id.
  void PlayPush(double delaySeconds, const std::string& title, const std::string& message, int id);

 private:
  void OnStart() override { ClearPush(); }
  void OnAppPause(bool paused) override;
  // False when the ladder of videos has no next step.
  bool RemindOfNextVideo(int id);

  COMPONENT(PushManager, Component);
};
