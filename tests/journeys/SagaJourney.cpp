#include "base/Clock.h"
#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/HeartRules.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "support/game/ArcheryDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

constexpr int kFirstStage = 1;
constexpr Vec2 kWideOfTheTarget{4, 0};

class SagaJourney : public ArcheryDriver {
 protected:
  void OpenTheMap() {
    StartOffline();
    WaitFor("PanelSagaSelect/trail");
  }

  void OpenStage(int stage) {
    Tap(Format("PanelSagaSelect/trail/{0}/btnChallenge", stage));
    WaitFor("PanelPopupStageInfo/btnStart");
  }
  void StartTheStage() {
    Tap("PanelPopupStageInfo/btnStart");
    ASSERT_TRUE(WaitForOwnTurn(60));
  }

  void ShootUntilTheResult(Vec2 offset, std::string_view shows = "PanelPopupChallengeResult/btnMenu") {
    const auto isOver = [this, shows] { return IsShown(shows); };
    ASSERT_TRUE(RunUntil(
        [&] {
          if (IsOwnTurn() && NearestTarget()) ShootAtCentre(offset);
          return isOver();
        },
        180));
  }
  void BackToTheMap() {
    Tap("PanelPopupChallengeResult/btnMenu");
    WaitFor("PanelSagaSelect/trail");
  }

  void FailTheFirstStage() {
    OpenStage(kFirstStage);
    StartTheStage();
    ShootUntilTheResult(kWideOfTheTarget);
    EXPECT_TRUE(IsShown("PanelPopupChallengeResult/objFail"));
    BackToTheMap();
  }

  int HeartsShown() const { return std::stoi(TextOf("PanelSagaSelect/objStaminaRoot")); }
  std::string MedalShownOn(int stage) const {
    const std::string medal = Format("PanelSagaSelect/trail/{0}/sprMedalIcon", stage);
    return IsShown(medal) ? SpriteOf(medal) : "none";
  }
};

TEST_F(SagaJourney, AFailureCostsAHeart) {
  OpenTheMap();
  EXPECT_EQ(HeartsShown(), 5);
  FailTheFirstStage();
  EXPECT_EQ(HeartsShown(), 4);
  EXPECT_EQ(MedalShownOn(kFirstStage), "none");
}

TEST_F(SagaJourney, HeartsComeBackWithTime) {
  OpenTheMap();
  FailTheFirstStage();
  FailTheFirstStage();
  EXPECT_EQ(HeartsShown(), 3);

  const HeartRules rules = *HeartRules::Find();
  const TimeSpan wait = *rules.Wait(*GlobalData::Instance().GetSagaDataInLocal());
  EXPECT_TRUE(IsShown("PanelSagaSelect/objHeartRecoverTime"));
  Clock::Advance(wait - TimeSpan::FromSeconds(5));
  Run(1);
  EXPECT_EQ(HeartsShown(), 3);
  Clock::Advance(TimeSpan::FromSeconds(5));
  Run(1);
  EXPECT_EQ(HeartsShown(), 4);
  Clock::Advance(rules.cycle);
  Run(1);
  EXPECT_EQ(HeartsShown(), 5);
  EXPECT_FALSE(IsShown("PanelSagaSelect/objHeartRecoverTime"));
}

TEST_F(SagaJourney, AMedalSurvivesARestartAndAPowerCut) {
  OpenTheMap();
  OpenStage(kFirstStage);
  StartTheStage();
  ShootUntilTheResult({});
  WaitFor("PanelPopupChallengeResult/btnNext");
  BackToTheMap();
  const std::string shown = MedalShownOn(kFirstStage);
  EXPECT_NE(shown, "none");

  Restart();
  OpenTheMap();
  EXPECT_EQ(MedalShownOn(kFirstStage), shown);

  Kill();
  OpenTheMap();
  EXPECT_EQ(MedalShownOn(kFirstStage), shown);
  EXPECT_EQ(HeartsShown(), 5);
}

}  // namespace

// Signed in, a medal pays its chips through the account, and the popup says how many.
TEST_F(SagaJourney, SignedInAMedalPaysItsChips) {
  TestAccountServer server;
  server.SetTutorialStep(1);
  StartSignedIn();
  const std::int64_t before = server.Account().Chip;
  Tap("PanelSingleSelect/btnSagaPlay");
  WaitFor("PanelSagaSelect/trail");
  OpenStage(kFirstStage);
  StartTheStage();
  ShootUntilTheResult({}, "PanelPopupRewardComplete/btnOk");  // the result's buttons wait for it

  const auto stage = TableManager::GetData<TableHeader_ChallengeSagaData>(kFirstStage);
  const CommonDefines::ScoreGrade grade = GlobalData::Instance().curGrade;
  const int paid = grade == CommonDefines::ScoreGrade::Gold     ? stage->GoldMedalCoinReward
                   : grade == CommonDefines::ScoreGrade::Silver ? stage->SilverMedalCoinReward
                                                                : stage->BronzeMedalCoinReward;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(server.Account().Chip, before + paid);
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), Format("{0:#,0}", paid));
  // The bar over it is still the saga's, with the hearts, not the versus record.
  EXPECT_TRUE(IsShown("PanelPopupRewardComplete/objStaminaRoot"));
  EXPECT_FALSE(IsShown("PanelPopupRewardComplete/labelRecord"));
  Tap("PanelPopupRewardComplete/btnOk");
  WaitFor("PanelPopupChallengeResult/btnNext");
}
