/*
 * Exercises the two ad paths, AdsManager over a mediation service and VideoAdManager over a video
 * service, together with the consent each passes on. Tests either leave the built-in placeholder
 * ad in place or plug in a scripted network. Answers are collected in order as short strings, so a
 * missing, doubled or misplaced answer changes the text.
 */
#include "base/Format.h"
#include "core/GlobalData.h"
#include "engine/input/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "platform/outside/AdPlaceholder.h"
#include "platform/outside/Outside.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoAdManager.h"
#include "services/consent/GDPRManager.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"

namespace {

// A network that always claims to have a video but reports nothing by itself: tests send each
// report through Tell, in the order they want to try.
class ScriptedMediation final : public AdMediationService {
 public:
  void SetConsent(bool isGiven) override { consent = isGiven; }
  void SetSegmentAge(int years) override { age = years; }
  void Init(const std::string&, const std::vector<AdUnit>&) override {}
  bool IsRewardedVideoAvailable() const override { return true; }
  bool IsInterstitialReady() const override { return hasInterstitial; }
  void ShowRewardedVideo() override { ++videos; }
  void ShowInterstitial() override {}
  void Tell(Report report) { m_reported(report); }

  bool hasInterstitial = false;
  // Starts as true, so that a later false can only come from a SetConsent call.
  bool consent = true;
  int age = 0;
  int videos = 0;
};

class FailingVideos final : public VideoAdService {
 public:
  void Show(const std::string&, Delegate<void(ShowResult)> done) override {
    // Failure arrives after Show has returned, as a posted call, and not from inside Show.
    Engine::Post([done] { done(ShowResult::Failed); });
  }
};

class ConsentOfVideos final : public VideoAdService {
 public:
  void SetMetaData(const std::string& category, const std::string& key, const std::string& value) override {
    // Overwritten on each call, so it holds only the latest value told.
    told = category + "." + key + "=" + value;
  }
  void Show(const std::string&, Delegate<void(ShowResult)>) override {}

  std::string told;
};

// Stands for the object that asked for a video. It hears the outcome through the two messages
// listed below, and the number in the outcome is the one given with the request, which shows which
// request was answered.
class VideoRequester final : public Component {
 public:
  void OnVideoComplete(PeriodRewardManager::VideoOutcome outcome) { heard += Format("paid {0};", outcome.second); }
  void OnVideoFailed(PeriodRewardManager::VideoOutcome outcome) { heard += Format("failed {0};", outcome.second); }

  std::string heard;

  COMPONENT(VideoRequester, Component);
  MESSAGES(OnVideoComplete, OnVideoFailed);
};

class AdsTest : public GameDriver {
 protected:
  using Report = AdMediationService::Report;

  AdsTest() { StartEmpty(); }

  void Ask() {
    AdsManager::Instance().Show(AdsManager::kRecharge, [this](bool isPaid) { answers += isPaid ? "y" : "n"; });
  }

  // The returned reference stays valid after the local pointer is gone because the plugged-in
  // service shares ownership of the object.
  static ScriptedMediation& Script() {
    const auto network = std::make_shared<ScriptedMediation>();
    PlugOutside<AdMediationService>(network);
    return *network;
  }

  std::string answers;
};

TEST_F(AdsTest, TheCardPaysOnlyWhenWatchedWhetherOrNotTheNetworkWasStarted) {
  // With game time stopped, the placeholder must still count down, so its seconds cannot depend on
  // the time scale.
  Time::SetScale(0);
  for (int round = 0; round < 2; ++round) {
    Ask();
    // Just past the full length counts as watched and answers y. The second ad of the round is
    // skipped and answers n.
    Run(AdPlaceholder::kSeconds + 0.1f);
    Ask();
    Tap("btnSkip");
    Step();
    EXPECT_FALSE(AdPlaceholder::IsShowing());
    // Called at the end of the round, so round 0 runs without Init and round 1 after it. Both must
    // give yn.
    AdsManager::Instance().Init();
    Step();
  }
  EXPECT_EQ(answers, "ynyn");
}

TEST_F(AdsTest, WithoutAConnectionTheRewardIsFree) {
  Device::Current().isReachable = false;
  Ask();
  EXPECT_EQ(answers, "y");
}

TEST_F(AdsTest, ALateVideoAnswersTheRequestUnlessAnInterstitialHas) {
  ScriptedMediation& network = Script();
  Ask();
  // The video becoming available is what starts it for the waiting request. The reward followed by
  // the close then answers y.
  for (const Report report : {Report::VideoAvailable, Report::VideoRewarded, Report::VideoClosed}) network.Tell(report);
  network.hasInterstitial = true;
  Ask();
  // The closed interstitial has already answered n, so the video that turns up afterwards must not
  // be shown: the count stays at 1.
  for (const Report report : {Report::InterstitialClosed, Report::VideoAvailable}) network.Tell(report);
  EXPECT_EQ(answers, "yn");
  EXPECT_EQ(network.videos, 1);
}

TEST_F(AdsTest, ConsentAndAgeAreToldAsThePlayerGaveThem) {
  const ScriptedMediation& network = Script();
  Device::Current().country = "gr";
  // Under 16 withholds consent at Init and is passed to the network as the age 15.
  GDPRManager::SetIs16Under(true);
  AdsManager::Instance().Init();
  EXPECT_FALSE(network.consent);
  AdsManager::Instance().SetIsTargetADAgree(true);
  AdsManager::Instance().SetTargetAds();
  EXPECT_TRUE(network.consent);
  EXPECT_EQ(network.age, 15);
}

TEST_F(AdsTest, PlacedVideosPayAreSkippedAndFail) {
  ExpectError("No ad placement for Survey");
  ExpectError("Result Failed");
  SceneObject& requester = Spawn("<VideoRequester/>");
  Spawn("<VideoAdManager/>");
  const auto show = [&](int number) {
    VideoAdManager::Instance()->ShowAds(PeriodRewardType::VideoAd_FreeRush, {requester, number});
  };
  // Survey has no placement, so this logs the first expected error and starts no ad that could
  // block the requests below.
  VideoAdManager::Instance()->ShowAds(PeriodRewardType::Survey, {});

  show(1);
  show(2);  // dropped
  // The ad runs out while the game is out of focus. Touches stay blocked until focus returns, and
  // only then is request 1 paid.
  Engine::SetFocused(false);
  Run(AdPlaceholder::kSeconds + 1);
  EXPECT_TRUE(PopupUI::Instance().IsTouchDefended());
  Engine::SetFocused(true);
  Step(2);

  show(3);
  Tap("btnSkip");
  WaitFor("PanelPopupMessage");
  PlugOutside<VideoAdService>(std::make_shared<FailingVideos>());
  show(4);
  Step(2);
  // Request 2 is missing because request 1 was still running. A skipped ad and a failed network
  // both count as failed.
  EXPECT_EQ(requester.GetComponent<VideoRequester>()->heard, "paid 1;failed 3;failed 4;");
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended());
}

TEST_F(AdsTest, TheSecondNetworkHearsConsentOnlyWhenItWasGivenOrNeverAsked) {
  const auto network = std::make_shared<ConsentOfVideos>();
  PlugOutside<VideoAdService>(network);
  // The same for all rows, so that the results differ only by the answer and the notice version.
  TestTables::SetConfig("PrivacyPolicyPopupCountries", "ALL");
  const struct {
    int16_t answer;
    const char* noticeVersion;
    // Answers 2 and 1 decide by themselves. With answer 0 the notice version decides: "2" tells
    // false and "0" tells true.
    const char* told;
  } cases[] = {{2, "2", "true"}, {1, "0", "false"}, {0, "2", "false"}, {0, "0", "true"}};
  for (const auto& [answer, noticeVersion, told] : cases) {
    GlobalData::Instance().privacy_policy = answer;
    TestTables::SetConfig("PrivacyPolicyPopupVersion", noticeVersion);
    VideoAdManager::SetGDPR();
    EXPECT_EQ(network->told, std::string("gdpr.consent=") + told) << answer << " " << noticeVersion;
  }
}

}  // namespace
