#pragma once

#include "services/SceneService.h"

// Shows the second ad network's interstitials, which the offer scheduler plays. Nobody hears how they end.
class InterstitialAdManager final : public SceneService<InterstitialAdManager> {
 public:
  void Init();
  void ShowInterstitial();

  COMPONENT(InterstitialAdManager, Component);
};
