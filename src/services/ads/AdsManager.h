#pragma once

#include "core/ComponentSingleton.h"
#include "platform/outside/AdMediationService.h"

// Plays an ad of the mediation network for a screen that gives something for it: a rewarded video, or else an
// interstitial.
class AdsManager final : public ComponentSingleton<AdsManager> {
 public:
  // What an ad pays for, as the analytics know it.
  static constexpr int kRecharge = 0;
  static constexpr int kDoubleReward = 1;
  static constexpr int kProgressiveReward = 2;
  static constexpr int kLastChance = 3;

  static constexpr int kErrorNoAds = 509;

  enum class AdKind { Interstitial = 1, RewardedVideo = 2 };

  void Init();
  // Answers at most once, and with true at once when there is no connection. A later request replaces this one.
  void Show(int adsType, Delegate<void(bool isRewarded)> onComplete);
  void PreInterstiailLoad();
  void PreRewardAdsLoad();
  void PlayVideoAd() { LoadAds(); }

  static bool IsTargetADAgree();
  void SetIsTargetADAgree(bool agrees);
  void SetTargetAds();

  void AdSuccessEvent(AdKind kind);
  void AdClosedEvent();
  // The request stays pending: an ad that loads late still answers it.
  void AdFailedEvent(int code = 0);

 private:
  void OnAwake() override;
  void OnDestroy() override;
  void OnAppPause(bool paused) override;

  void OnReport(AdMediationService::Report report);
  void OnAvailabilityChanged(bool isAvailable);
  void LoadAds();
  bool LoadRewardAds();
  bool LoadInterstialAds();
  void Complete(bool isRewarded);

  bool interstitialSuccess = false;
  bool m_playsWhenAvailable = false;
  Delegate<void(bool)> m_onComplete;
  int _adsType = 0;

  COMPONENT(AdsManager, Component);
};
