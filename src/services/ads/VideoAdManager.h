#pragma once

#include "economy/rewards/PeriodRewardManager.h"
#include "platform/outside/VideoAdService.h"
#include "services/SceneService.h"

// Shows the second ad network's rewarded videos, one at a time, and tells PeriodRewardManager how each ended.
class VideoAdManager final : public SceneService<VideoAdManager> {
 public:
  using ShowResult = VideoAdService::ShowResult;

  // Starts the network, which InterstitialAdManager shares.
  static void Init();
  // Passes on the player's consent to targeted ads.
  static void SetGDPR();

  void ShowAds(PeriodRewardType type, PeriodRewardManager::VideoArg arg);
  void AdFinished(ShowResult result);

 private:
  void OnAppFocus(bool focused) override { m_hasFocus = focused; }
  void OnAppPause(bool paused) override { m_hasFocus = !paused; }
  Sequence HandleResult(ShowResult result);

  bool m_hasFocus = true;
  PeriodRewardType m_activatedType = PeriodRewardType::None;
  PeriodRewardManager::VideoArg m_activatedArg;

  COMPONENT(VideoAdManager, Component);
};
