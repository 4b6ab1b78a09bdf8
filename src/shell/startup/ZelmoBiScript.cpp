#include "shell/startup/ZelmoBiScript.h"

#include "base/Clock.h"
#include "core/CommonDefines.h"
#include "core/LocalData.h"
#include "engine/scene/Scenes.h"
#include "shell/sound/HapticManager.h"

namespace {

constexpr float kSplashTime = 1;

}  // namespace

// The frame rate and multi-touch need no setting: the engine always steps at 60 Hz and reports every finger.
void ZelmoBiScript::OnStart() {
  constexpr auto kFirstPlayTime = LocalData::DataType::TotalPlayTime;
  if (LocalData::LoadString(kFirstPlayTime).empty()) LocalData::SaveInt64(kFirstPlayTime, Clock::UtcNow().Ticks());
  HapticManager::Instance().Init();
  StartSequence(ShowSplash());
}

Sequence ZelmoBiScript::ShowSplash() {
  _panelSplsh->SetActive(true);
  co_await Seconds(kSplashTime);
  Scenes::Load(EnumName(CommonDefines::Scenes::Splash));
}
