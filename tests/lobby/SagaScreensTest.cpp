/*
 * Drives the saga's map, stage popup, result and heart popup. SetUp fixes the heart limit and
 * opens the map; a test then sets the first stage's arrows and goals, plays it and looks at the
 * screens. Hearts are read from and written to the local saga record, which is how the tests see
 * what a start, a retry or a refill did.
 */
#include <gmock/gmock.h>

#include <array>

#include "base/Format.h"
#include "base/PerRun.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/messages/ItemRecords.h"
#include "core/ports/ABTestPort.h"
#include "engine/widgets/Widget.h"
#include "lobby/saga/PanelPopupStamina.h"
#include "online/account/NetworkManager.h"
#include "play/phases/PhaseManager.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/core/TestTables.h"
#include "support/game/MatchDriver.h"

namespace {

using CommonDefines::Phase;

class SagaScreensTest : public MatchDriver {
 protected:
  void SetUp() override {
    // The refill cases below count on this limit of 5.
    TestTables::SetConfig("ChallengeSaga_Stamina_Max", 5);
    OpenSaga();
  }

  static int Hearts() { return GlobalData::Instance().GetSagaDataInLocal()->stamina; }
  static void SetHearts(int hearts) {
    // The whole record is copied and saved back, so that only the hearts change.
    JSONSaga record = *GlobalData::Instance().GetSagaDataInLocal();
    record.stamina = hearts;
    GlobalData::Instance().SaveSagaDataInLocal(record);
  }
  // Puts the player in test group 1, where a start costs a heart: 5 goes to 4.
  static void ChargeEveryPlay() {
    PerRun<ABTestPort>().GetChallengeHeartTestGroup = [] { return 1; };
  }

  void FailTheFirstStage() {
    // One arrow and a lowest goal of 5 points, so a single miss fails the stage.
    SetStage(Enum_ConstraintType::Count, 1, 5, 8, 10);
    PlayStage();
    Shoot(kMiss);
    WaitFor("PanelPopupChallengeResult/btnRetry");
  }
};

TEST_F(SagaScreensTest, TheMarkerArrivesAtAHeightWhereRoundingKeepsItApart) {
  SceneObject& second = Shown("PanelSagaSelect/trail/2");
  const Vec3 at = second.Position();
  second.SetPosition({at.x, 0.2f, at.z});  // 0.32 - 0.12 truncates to 19 hundredths, 0.2 to 20
  SetStage(Enum_ConstraintType::Count, 1, 1, 2, 3);
  PlayStage();
  Shoot(10);
  WaitFor("PanelPopupChallengeResult/btnNext");
  Tap("PanelPopupChallengeResult/btnNext");

  WaitFor("PanelPopupStageInfo");
  EXPECT_FALSE(IsShown("PanelSagaSelect/objCover"));
  // The marker stands 0.12 above its node. The expected sum is built from the same floats, so
  // exact equality can hold.
  EXPECT_EQ(Shown("PanelSagaSelect/objMyPic").Position().y, 0.2f + 0.12f);
}

TEST_F(SagaScreensTest, TheScoreCountsPastTheMedalBeforeItShowsAndTheGoalsWonAreTicked) {
  struct Case {
    int points;
    std::array<bool, 3> ticked;
  };
  // Goals of 2, 4 and 5 points: bronze, gold at exactly its goal, and gold well past it.
  for (const auto& [points, ticked] :
       {Case{3, {true, false, false}}, Case{5, {true, true, true}}, Case{10, {true, true, true}}}) {
    SetStage(Enum_ConstraintType::Count, 1, 2, 4, 5);
    PlayStage();
    Shoot(points);
    WaitFor("PanelPopupChallengeResult/score");
    // Gives 2 for 3 points, and 5 for 5 or 10. A case that ends on silver, at 4 points, would need
    // a branch of its own.
    const int wonGoal = points >= 5 ? 5 : 2;
    ASSERT_TRUE(RunUntil([&] {
      const Widget& medal = *Shown("PanelPopupChallengeResult/medal").GetComponent<Widget>();
      // Looked at on every pass of the loop, so the medal is caught as soon as it begins to show,
      // whatever the score reads by then.
      if (medal.GetColor().a > 0) {
        EXPECT_GE(std::stoi(TextOf("PanelPopupChallengeResult/score")), wonGoal) << points << " points";
      }
      return IsShown("PanelPopupChallengeResult/btnMenu");
    })) << points;
    int medal = 0;
    for (const char* goal : {"bronze", "silver", "gold"}) {
      EXPECT_EQ(IsShown(Format("PanelPopupChallengeResult/{0}/won", goal)), ticked.at(medal++)) << points << goal;
    }
    // Each case needs a fresh run with the map open, and Restart alone does not call SetUp.
    Restart();
    SetUp();
  }
}

TEST_F(SagaScreensTest, BackDuringTheStartClipNeitherClosesThePopupNorLosesTheHeart) {
  ChargeEveryPlay();
  Tap("PanelSagaSelect/trail/1/btnChallenge");
  Tap("PanelPopupStageInfo/btnStart");
  // The heart is taken at the tap, before the stage loads; the later check makes sure that it is
  // neither returned nor taken twice.
  EXPECT_EQ(Hearts(), 4);
  PressBack();
  Step();
  EXPECT_TRUE(IsShown("PanelPopupStageInfo"));
  WaitForState(GameState::WaitForShot);
  EXPECT_EQ(Hearts(), 4);
}

TEST_F(SagaScreensTest, StartingAStageNotesWhetherItHadAMedalAlready) {
  JSONSaga record = *GlobalData::Instance().GetSagaDataInLocal();
  record.SetGrades({2});
  GlobalData::Instance().SaveSagaDataInLocal(record);
  Tap("PanelSagaSelect/trail/1/btnChallenge");
  Tap("PanelPopupStageInfo/btnStart");
  // The flag is true for a stage whose record already holds a grade, which its name does not
  // suggest.
  EXPECT_TRUE(GlobalData::Instance().GetSagaFirstClear());
}

TEST_F(SagaScreensTest, TheHeartPopupRefillsOnlyForItsOwnRowAndNeverTakesHeartsAway) {
  const struct {
    int shopId;
    ErrCode error;
    int heartsBefore;
    int heartsAfter;
  } cases[] = {
      {PanelPopupStamina::GetStoreID(), ErrCode::ErrorNone, 1, 5},
      {PanelPopupStamina::GetStoreID() + 1, ErrCode::ErrorNone, 1, 1},  // chips bought in the shop that it opened
      {PanelPopupStamina::GetStoreID(), ErrCode::ErrorNone, 7, 7},
      {PanelPopupStamina::GetStoreID(), static_cast<ErrCode>(-1), 1, 1},
  };
  for (const auto& each : cases) {
    SetHearts(each.heartsBefore);
    UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupStamina"));
    WaitFor("PanelPopupStamina");
    // The answer is handed straight to the popup, so any shop row and error can be tried without a
    // purchase.
    Panel<PanelPopupStamina>("PanelPopupStamina").OnPurchaseItemResult({.shopID = each.shopId, .errCode = each.error});
    EXPECT_EQ(Hearts(), each.heartsAfter) << each.shopId << " with " << each.heartsBefore;
    // A popup that did not refill may still be open and would stand in the way of the next case.
    if (IsShown("PanelPopupStamina")) PressBack();
    WaitUntilGone("PanelPopupStamina");
  }
}

TEST_F(SagaScreensTest, ARefillSettledByTheAccountBackEndReachesTheHeartPopup) {
  SetHearts(0);
  Me().SetChip(1000);
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupStamina"));
  WaitFor("PanelPopupStamina");
  NetworkManager::Instance().RequestPurchaseItem({}, PanelPopupStamina::GetStoreID());
  // Read without a step in between: the purchase has to be settled within the call. The chips then
  // show a price of 900.
  EXPECT_EQ(Hearts(), 5);
  WaitUntilGone("PanelPopupStamina");
  EXPECT_EQ(Me().Chip(), 100);
}

TEST_F(SagaScreensTest, ASecondRetryTakesNoSecondHeart) {
  FailTheFirstStage();
  // Taken after the failed stage, so that only the cost of the retry is measured.
  const int before = Hearts();
  Tap("PanelPopupChallengeResult/btnRetry");
  // The buttons may already be locked by the first tap. If they are not, further taps must neither
  // take a heart nor lead away from the stage.
  if (CanTap("PanelPopupChallengeResult/btnRetry")) Tap("PanelPopupChallengeResult/btnRetry");
  if (CanTap("PanelPopupChallengeResult/btnMenu")) Tap("PanelPopupChallengeResult/btnMenu");
  ASSERT_TRUE(RunUntil([] { return Match().is_startGame; }));
  EXPECT_EQ(Hearts(), before - 1);
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(Phase::Play));
}

}  // namespace
