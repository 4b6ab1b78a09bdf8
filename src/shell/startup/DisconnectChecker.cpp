/*
 * Polls the network state on fixed steps, at most once per 0.3 seconds, and shows or hides the
 * message to match.
 */
#include "shell/startup/DisconnectChecker.h"

#include "base/Clock.h"
#include "core/GlobalData.h"
#include "engine/input/Device.h"

namespace {

constexpr double kInterval = 0.3;

}  // namespace

void DisconnectChecker::OnStart() {
  _nextTime = Clock::UtcNow().AddSeconds(kInterval);
  _messgeUI->SetActive(false);
}

void DisconnectChecker::OnFixedStep() {
  // In offline mode this returns before the message is touched, so it stays as it last was.
  if (GlobalData::Instance().game_mode2 == CommonDefines::GameMode::Offline || Clock::UtcNow() < _nextTime) return;
  _nextTime = Clock::UtcNow().AddSeconds(kInterval);
  _messgeUI->SetActive(!Device::Current().isReachable);
}
