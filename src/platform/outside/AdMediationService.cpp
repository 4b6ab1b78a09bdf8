/*
 * Plays the part of an ad network without one: availability is reported through Engine::Post, and
 * each show request puts up an AdPlaceholder whose end is turned into reports.
 */
#include "platform/outside/AdMediationService.h"

#include "engine/scene/Engine.h"
#include "platform/outside/AdPlaceholder.h"

namespace {

class LocalAdMediation final : public AdMediationService, public Trackable {
 public:
  void Subscribe(const Listener& listener) override {
    AdMediationService::Subscribe(listener);
    // Only the new listener gets this report; it is captured by value because the reference may
    // not outlast the call.
    Engine::Post([listener] { listener(Report::VideoAvailable); });
  }

  void Init(const std::string&, const std::vector<AdUnit>&) override {
    Engine::Post({this, [this] { m_reported(Report::VideoAvailable); }});
  }

  bool IsRewardedVideoAvailable() const override { return true; }
  bool IsInterstitialReady() const override { return true; }
  void ShowRewardedVideo() override { ShowCard(Report::VideoRewarded, Report::VideoClosed); }
  void ShowInterstitial() override { ShowCard(Report::InterstitialShowSucceeded, Report::InterstitialClosed); }

 private:
  void ShowCard(Report watched, Report closed) {
    const auto report = [this, watched, closed](bool wasWatched) {
      // The closing report comes last, and comes either way: a watched video gives VideoRewarded
      // then VideoClosed, a skipped one only VideoClosed.
      if (wasWatched) m_reported(watched);
      m_reported(closed);
    };
    AdPlaceholder::Show({this, report});
  }
};

}  // namespace

std::shared_ptr<AdMediationService> AdMediationService::MakeStandIn() { return std::make_shared<LocalAdMediation>(); }
