/*
 * Sets the contract between the game and an ad network: requests go in through virtual methods,
 * and outcomes come back as Report values through one shared event. A listener therefore hears
 * about videos and interstitials alike and must tell them apart by the value.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Event.h"

// The ad-mediation network: rewarded videos and interstitials. The stand-in always has both, and shows an
// AdPlaceholder.
class AdMediationService {
 public:
  enum class AdUnit { RewardedVideo, Interstitial };

  NESTED_ENUM(Report, VideoAvailable, VideoUnavailable, VideoOpened, VideoStarted, VideoEnded, VideoClicked,
              VideoRewarded, VideoClosed, VideoShowFailed, InterstitialReady, InterstitialLoadFailed,
              InterstitialOpened, InterstitialClicked, InterstitialShowSucceeded, InterstitialShowFailed,
              InterstitialClosed, SegmentReceived);
  using Listener = Delegate<void(Report)>;

  static std::shared_ptr<AdMediationService> MakeStandIn();
  virtual ~AdMediationService() = default;

  virtual void Subscribe(const Listener& listener) { m_reported += listener; }
  void Unsubscribe(const Listener& listener) { m_reported -= listener; }

  // Methods with an empty body are optional for an implementation; the pure ones it must supply.
  virtual void SetConsent(bool /*isGiven*/) {}
  virtual void SetSegmentAge(int /*age*/) {}
  virtual void ValidateIntegration() {}
  virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
  virtual void TrackNetworkState(bool /*isOn*/) {}
  virtual void OnAppPause(bool /*paused*/) {}

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() {}
  virtual void ShowInterstitial() = 0;

 protected:
  Event<void(Report)> m_reported;
};
