/*
 * Drives the single-player hub as a signed-in player: its saga progress, survey reward, ranking,
 * network notice and options. The account server gets its purse and tutorial step in SetUp, before
 * a test starts the game. Links the game opens are caught in a string, and a trip to the survey
 * page is played by taking the focus away and giving it back. Tests that Restart check that
 * progress and options are still there at the next start.
 */
#include <string>

#include "base/Format.h"
#include "base/Settings.h"
#include "core/GlobalData.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "engine/input/Device.h"
#include "engine/scene/Engine.h"
#include "play/phases/PhaseManager.h"
#include "shell/sound/VibratorAndroid.h"
#include "support/game/GameDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

constexpr std::int64_t kChips = 1200;
constexpr std::string_view kSurvey = "https://survey.example.com/ravelin";

class HubJourney : public GameDriver {
 protected:
  void SetUp() override {
    server.SetTutorialStep(1);
    server.SetPurse(kChips, 0);
    // Keeps the last address the game asked to open, so TakeTheSurvey can compare it and the
    // empty-address test can see that none was opened.
    Device::Current().openLink += [this](std::string_view url) { opened = url; };
  }

  void ArriveAtTheHub() {
    Settings::Set("survey_url", std::string(kSurvey));  // a form to fill in, so the card promises its chips
    StartSignedIn();
    WaitFor("PanelSingleSelect");
  }

  // The focus goes only after the link has opened, as when a browser comes to the front. The
  // reward is not due yet: it is claimed on the way back, in ComeBackToTheGame.
  void TakeTheSurvey() {
    Settings::Set("survey_url", std::string(kSurvey));
    Tap("PanelSingleSelect/btnSurvey");
    ASSERT_EQ(opened, kSurvey);
    Engine::SetFocused(false);
    Step();
  }

  void ComeBackToTheGame() {
    Engine::SetFocused(true);
    // Leaves time for both requests, the claim and then the chips, and for the popup that follows.
    Run(2);
  }

  // The total is read from the stage table, so the expected text stays right when stages are added
  // or removed.
  static std::string Progress(int cleared) {
    return Format("{0}/{1}", cleared, TableManager::GetRows<TableHeader_ChallengeSagaData>().size());
  }

  TestAccountServer server;
  std::string opened;
};

TEST_F(HubJourney, ASignedInPlayerStartsAtTheHubAndGoesOnToTheSaga) {
  ArriveAtTheHub();
  EXPECT_EQ(TextOf("PanelSingleSelect/progress"), Progress(0));
  EXPECT_TRUE(IsShown("PanelSingleSelect/objSurveyReward"));
  Tap("PanelSingleSelect/btnSagaPlay");
  WaitFor("PanelSagaSelect");
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::Saga));
  Tap("PanelSagaSelect/btnHome");
  WaitFor("PanelSingleSelect");
}

TEST_F(HubJourney, TheSecondStartGoesStraightToTheHubWithTheSameProgress) {
  server.SetClearedStages(3);
  ArriveAtTheHub();
  EXPECT_EQ(TextOf("PanelSingleSelect/progress"), Progress(3));
  Restart();
  StartSignedIn();
  WaitFor("PanelSingleSelect");
  EXPECT_EQ(TextOf("PanelSingleSelect/progress"), Progress(3));
}

TEST_F(HubJourney, TheSurveyPaysOnceWhenThePlayerComesBack) {
  ArriveAtTheHub();
  TakeTheSurvey();
  ComeBackToTheGame();
  // 1200 chips plus the reward of 5000 make 6200 on the account, while the popup names only the
  // 5,000 gained.
  EXPECT_EQ(server.Account().Chip, kChips + 5000);
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), "5,000");
  Tap("PanelPopupRewardComplete/btnOk");
  WaitUntilGone("PanelPopupRewardComplete");
  EXPECT_FALSE(IsShown("PanelSingleSelect/objSurveyReward"));

  // The survey can still be opened a second time; only the payment is withheld, and the balance
  // stays at 6200.
  TakeTheSurvey();
  ComeBackToTheGame();
  EXPECT_EQ(server.Account().Chip, kChips + 5000) << "the reward is given once";
}

TEST_F(HubJourney, ChipsThatNeverReachedTheAccountAreClaimedAgainLater) {
  ArriveAtTheHub();
  TakeTheSurvey();
  server.Fail(1, TestAccountServer::Fault::Status500);  // the claim passes, the chips do not
  ComeBackToTheGame();
  EXPECT_EQ(server.Account().Chip, kChips);
  // The flag has to be down again after the failed payment, or the claim already made would cost
  // the player the chips.
  EXPECT_FALSE(GlobalData::Instance().IsSurvey);
  EXPECT_TRUE(IsShown("PanelSingleSelect/objSurveyReward"));

  TakeTheSurvey();
  ComeBackToTheGame();
  // The fault is spent, so this round pays: 1200 + 5000, the reward once and not twice.
  EXPECT_EQ(server.Account().Chip, kChips + 5000);
}

TEST_F(HubJourney, AnEmptySurveyAddressSaysThatThePageIsNotThere) {
  ArriveAtTheHub();
  // Set after the arrival, because ArriveAtTheHub stores an address of its own.
  Settings::Set("survey_url", "");
  Tap("PanelSingleSelect/btnSurvey");
  EXPECT_TRUE(opened.empty());
  WaitFor("PanelPopupMessage");
}

TEST_F(HubJourney, WithoutTheSocketTheRankingSaysItIsNotAvailable) {
  ArriveAtTheHub();
  Tap("PanelSingleSelect/btnRanking");
  WaitFor("PanelPopupNewVersion");
  EXPECT_EQ(TextOf("PanelPopupNewVersion/labelText"), "Rankings are not available in this version.");
}

TEST_F(HubJourney, LosingTheNetworkIsShownUntilItComesBack) {
  ArriveAtTheHub();
  EXPECT_FALSE(IsShown("NetworkWatch/notice"));
  // The device only changes a flag; the half second gives the watch time to notice it.
  Device::Current().isReachable = false;
  Run(0.5f);
  EXPECT_TRUE(IsShown("NetworkWatch/notice"));
  Run(0.5f);  // for the picture: it has dropped in
  TakePicture("NetworkWatch");
  Device::Current().isReachable = true;
  Run(0.5f);
  EXPECT_FALSE(IsShown("NetworkWatch/notice"));
}

TEST_F(HubJourney, TheOptionsTakeEffectAndAreKeptForTheNextStart) {
  ArriveAtTheHub();
  Tap("PanelSingleSelect/btnOption");
  WaitFor("PanelPopupOption");
  Tap("PanelPopupOption/vibration/btnObj");
  EXPECT_TRUE(IsShown("PanelPopupOption/vibration/objInactivated"));
  int buzzes = 0;
  Device::Current().vibrate += [&buzzes](int) { ++buzzes; };
  // Asks for a buzz directly, so the count shows whether the switch already holds before any
  // restart.
  VibratorAndroid::Instance().OnShortVibrate();
  EXPECT_EQ(buzzes, 0) << "off at once";

  Restart();
  StartSignedIn();
  WaitFor("PanelSingleSelect");
  Tap("PanelSingleSelect/btnOption");
  WaitFor("PanelPopupOption");
  EXPECT_TRUE(IsShown("PanelPopupOption/vibration/objInactivated"));
}

}  // namespace
