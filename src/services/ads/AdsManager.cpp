/*
 * Holds one ad request at a time and answers it through a stored callback. Show stores the
 * callback and LoadAds tries a video, then an interstitial; the network's reports return through
 * OnReport, and a reward or a closed ad leads to Complete. When no ad can start, the request stays
 * pending, and m_playsWhenAvailable lets a later availability report start the video. The flags in
 * NetworkState last for the whole run, so the manager of a later scene does not initialise the
 * network again.
 */
#include "services/ads/AdsManager.h"

#include <utility>

#include "base/Preferences.h"
#include "base/Settings.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/analytics/LogManager.h"
#include "engine/input/Device.h"
#include "platform/outside/Outside.h"
#include "services/consent/GDPRManager.h"
#include "shell/ui/PopupUI.h"

namespace {

constexpr char kTargetAdKey[] = "IsTargetADAgree";
constexpr int kAgeUnder16 = 15;
constexpr int kAgeOver16 = 17;

// The network outlives the manager, which goes with its scene.
struct NetworkState {
  bool isInit = false;
  bool isVideoAvailable = false;
};

AdMediationService& Network() { return Outside<AdMediationService>(); }

// The network receives one of two fixed ages, 15 or 17, and not the player's own.
void SendAgeSegment() { Network().SetSegmentAge(GDPRManager::Is16Under() ? kAgeUnder16 : kAgeOver16); }

void ClearTouchGuard() { PopupUI::Instance().StopTouchDefence(PopupUI::ALL); }

bool IsEnabelInternet() {
  if (GlobalData::Instance().game_mode == CommonDefines::GameMode::Offline) return false;
  const bool isReachable = Device::Current().isReachable;
  Debug::Log(isReachable ? "The internet is reachable" : "The internet is not reachable");
  return isReachable;
}

bool PlayVideoIfAvailable() {
  if (!Network().IsRewardedVideoAvailable()) return false;
  Network().ShowRewardedVideo();
  return true;
}

}  // namespace

void AdsManager::OnAwake() { Network().Subscribe({this, &AdsManager::OnReport}); }
void AdsManager::OnDestroy() { Network().Unsubscribe({this, &AdsManager::OnReport}); }
void AdsManager::OnAppPause(bool paused) { Network().OnAppPause(paused); }

void AdsManager::Init() {
  NetworkState& state = PerRun<NetworkState>();
  if (state.isInit) return;
  // This also resets isVideoAvailable to false, so after a new initialisation the network has to
  // report a video again before one is played.
  state = {.isInit = true};
  interstitialSuccess = false;

  using enum AdMediationService::AdUnit;
  // Consent and the age segment are passed before Network().Init, so that the network starts with
  // them. Outside GDPR countries the value sent is false, even if the player agreed.
  Network().SetConsent(GDPRManager::IsGDPRCountry() && IsTargetADAgree());
  if (IsTargetADAgree()) SendAgeSegment();
  Network().ValidateIntegration();
  Network().Init(Settings::Get("ad_mediation_app_key"), {RewardedVideo, Interstitial});
  Network().TrackNetworkState(true);
}

void AdsManager::Show(int adsType, Delegate<void(bool)> onComplete) {
  Debug::Log(Format("Video available: {0}, interstitial ready: {1}", Network().IsRewardedVideoAvailable(),
                    Network().IsInterstitialReady()));
  LogManager::SendLog(LogManager::eEventType::ad_click, adsType);
  // Returns before the callback is stored, so an earlier request that is still pending is not
  // replaced.
  if (!IsEnabelInternet()) return onComplete(true);

  _adsType = adsType;
  m_onComplete = std::move(onComplete);
  LoadAds();
}

void AdsManager::PreInterstiailLoad() {
  if (!Network().IsInterstitialReady()) Network().LoadInterstitial();
}

void AdsManager::PreRewardAdsLoad() { Network().IsRewardedVideoAvailable(); }

bool AdsManager::IsTargetADAgree() { return Preferences::GetInt(kTargetAdKey) == 1; }

void AdsManager::SetIsTargetADAgree(bool agrees) {
  const bool hasChanged = agrees != IsTargetADAgree();
  // Stored before Init is called, because Init reads the answer back through IsTargetADAgree.
  Preferences::SetInt(kTargetAdKey, agrees);
  if (!hasChanged) return;
  if (!PerRun<NetworkState>().isInit) return Init();
  if (agrees) SendAgeSegment();
}

void AdsManager::SetTargetAds() {
  if (IsTargetADAgree()) {
    // Without this, Init would return at once and the network would not get the new consent. As
    // Init clears the availability flag too, PlayVideoAd then waits for a video report unless an
    // interstitial is ready.
    PerRun<NetworkState>().isInit = false;
    Init();
  }
  PlayVideoAd();
}

void AdsManager::LoadAds() {
  if (LoadRewardAds() || LoadInterstialAds()) {
    return LogManager::SendLog(LogManager::eEventType::ad_impression, _adsType);
  }
  Debug::Log("Ads Failed");
  AdFailedEvent(kErrorNoAds);
}

bool AdsManager::LoadRewardAds() {
  const NetworkState& state = PerRun<NetworkState>();
  // The request waits for a video only when the network is not initialised or has reported none.
  // If the flag says yes but the network's live answer is no, nothing waits and the interstitial
  // is tried.
  m_playsWhenAvailable = !state.isInit || !state.isVideoAvailable;
  if (!m_playsWhenAvailable) return PlayVideoIfAvailable();
  ClearTouchGuard();
  return false;
}

bool AdsManager::LoadInterstialAds() {
  if (!Network().IsInterstitialReady()) return false;
  m_playsWhenAvailable = false;  // the request has its ad; a video that loads later would interrupt play
  Network().ShowInterstitial();
  return true;
}

void AdsManager::OnReport(AdMediationService::Report report) {
  Debug::Log("Ad network: " + EnumName(report));
  switch (report) {
    using enum AdMediationService::Report;
    case VideoAvailable:
    case VideoUnavailable: return OnAvailabilityChanged(report == VideoAvailable);
    case VideoRewarded: return AdSuccessEvent(AdKind::RewardedVideo);
    case InterstitialShowSucceeded: return AdSuccessEvent(AdKind::Interstitial);
    case VideoClosed:
    case InterstitialClosed: return AdClosedEvent();
    case VideoShowFailed:
    case InterstitialShowFailed: return AdFailedEvent();
    default: return;
  }
}

void AdsManager::OnAvailabilityChanged(bool isAvailable) {
  PerRun<NetworkState>().isVideoAvailable = isAvailable;
  // Any availability report ends the wait, also one that says no, so a waiting request starts at
  // most one video from here.
  if (std::exchange(m_playsWhenAvailable, false) && isAvailable) PlayVideoIfAvailable();
  ClearTouchGuard();
}

void AdsManager::AdSuccessEvent(AdKind kind) {
  // A success without a pending request must not set interstitialSuccess, or the next request
  // could be paid for it. A video pays at its reward, an interstitial only when it closes.
  if (!m_onComplete) return;
  if (kind == AdKind::RewardedVideo) return Complete(true);
  interstitialSuccess = true;
}

void AdsManager::AdClosedEvent() {
  ClearTouchGuard();
  // Taking the flag and resetting it together keeps one interstitial from paying twice. A video
  // closed before its reward answers false.
  Complete(std::exchange(interstitialSuccess, false));
}

void AdsManager::AdFailedEvent(int) { ClearTouchGuard(); }

// The callback is emptied before it runs, so it can call Show again without its new request being
// wiped.
void AdsManager::Complete(bool isRewarded) { std::exchange(m_onComplete, nullptr)(isRewarded); }
