#include "base/Clock.h"
#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/HeartRules.h"
#include "support/game/ArcheryDriver.h"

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

  void ShootUntilTheResult(Vec2 offset) {
    const auto isOver = [this] { return IsShown("PanelPopupChallengeResult/btnMenu"); };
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
