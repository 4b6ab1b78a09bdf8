/*
 * Plays saga stages from the first shot to the result and checks score, medal, clock and what is
 * left for the next match. SetStage gives the kind of limit, its value and the three scores for
 * the medals. PlayStage enters the stage, and Shoot or Loose fires at chosen points. The tests
 * then wait for a state or a panel, since the results come some time after the arrow has landed.
 */
#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "engine/scene/Time.h"
#include "hud/stage/PanelPopupLastItem.h"
#include "play/match/EventManager.h"
#include "play/match/InGameUI.h"
#include "play/phases/BasePhase.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/PhaseStage.h"
#include "shell/sound/SoundManager.h"
#include "support/core/TestTables.h"
#include "support/game/MatchDriver.h"
#include "support/game/ScriptedPeer.h"

namespace {

using CommonDefines::Phase;
using enum Enum_ConstraintType;
using testing::ElementsAre;

class StageMatchTest : public MatchDriver {
 protected:
  void SetUp() override { OpenSaga(); }

  static int GradeOfFirstStage() { return GlobalData::Instance().GetSagaDataInLocal()->Grades().front(); }
  // The offer is not made to those who chose to play offline.
  static void AllowLastChance() { GlobalData::Instance().game_mode2 = CommonDefines::GameMode::None; }
};

TEST_F(StageMatchTest, ScoresEveryArrowAndReturnsWithTheMedal) {
  SetStage(Count, 3, 10, 15, 30);
  std::vector<int> shown;
  EventManager::SetScoreEvent([&](auto&, auto&, const ScoreUpdateData* data) { shown.push_back(data->score); }, true);
  PlayStage();

  for (const int points : {9, kMiss, 7}) Shoot(points);
  EXPECT_THAT(shown, ElementsAre(9, 0, 7));
  // 9 + 0 + 7 = 16 is past the second mark of 15 but short of 30, hence the grade 2 below.
  EXPECT_EQ(Match().GetGamePoint(), 16);

  WaitFor("PanelPopupChallengeResult");
  EXPECT_EQ(GradeOfFirstStage(), 2);
  // The match has cleaned up by the time the result is shown: no state, no score on the player,
  // and the clock at normal speed.
  EXPECT_EQ(Match().GetState(), GameState::None);
  EXPECT_EQ(Me().GetTotalScore(), 0);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StageMatchTest, ThePointsOfAnArrowThatPassesThroughAreShownWhereItLands) {
  const int id = TableManager::GetRows<TableHeader_TargetData>().front()->ID;  // the first stage's
  TestTables::Edit<TableHeader_TargetData>(
      id, [](auto& target) { target.Attrib = static_cast<int>(CommonDefines::TargetAttribs::IsPenetrative); });
  std::vector<int> shown;
  EventManager::SetScoreEvent([&](auto&, auto&, const ScoreUpdateData* data) { shown.push_back(data->score); }, true);
  PlayStage();

  // A chosen-point shot ends its flight at the hit, so the sum shows once, when the arrow is closed.
  Loose(7);
  WaitForState(GameState::ShootEnd);
  EXPECT_EQ(Match().GetGamePoint(), 7);
  // One entry and not two: the hit on the way through must not show the same points a second time.
  EXPECT_THAT(shown, ElementsAre(7));
}

TEST_F(StageMatchTest, GoldEndsTheStageWithArrowsLeftAndThereIsNoWayBack) {
  SetStage(Count, 5, 5, 6, 10);
  PlayStage();
  Shoot(10);
  // The 10 reaches the highest mark with four arrows left. The short limit shows that the stage
  // does not wait for them.
  WaitForState(GameState::PlayEndResult, 1);
  // Asks for a new round after the end. The result has to come up all the same.
  Match().SetState(GameState::RoundStart);
  WaitFor("PanelPopupChallengeResult");
  EXPECT_EQ(GradeOfFirstStage(), 3);
}

TEST_F(StageMatchTest, TheIntroAndAPauseCostNoTime) {
  SetStage(Time, 4, 10, 20, 30);
  PlayStage();
  Run(1);
  EventManager::ExecuteEvent_Pause(true);
  Run(10);
  EventManager::ExecuteEvent_Pause(false);
  // 1 + 2.8 = 3.8 of the 4 seconds are used if the ten paused ones do not count, so the player can
  // still shoot. The rest runs out within the next 0.4.
  Run(2.8f);
  EXPECT_EQ(Match().GetState(), GameState::WaitForShot);
  WaitForState(GameState::ShootEnd, 0.4f);
}

TEST_F(StageMatchTest, AnArrowInFlightWhenTheTimeRunsOutStillCounts) {
  SetStage(Time, 2, 8, 20, 30);
  PlayStage();
  Run(1.7f);
  // Shot with about 0.3 seconds left. Without its 8 points the first mark would be missed and the
  // grade would be 0.
  Shoot(8);
  WaitFor("PanelPopupChallengeResult");
  EXPECT_EQ(GradeOfFirstStage(), 1);
}

TEST_F(StageMatchTest, TheLastChanceKeepsTheScoreAndComesOnce) {
  // One arrow cannot reach 90, so the stage is bound to be lost and the offer to come.
  SetStage(Count, 1, 90, 95, 99);
  AllowLastChance();
  PlayStage();
  Shoot(6);
  WaitFor("PanelPopupLastItem");
  ScriptedPeer peer;
  peer.GoOnline();
  // Stands in for the server's answer to a purchase. The match goes on from there, with the 6
  // points of the first arrow kept.
  peer.Send(GS2CProtocol::PurchaseItemResult, Pack_PurchaseItems{.shopID = PanelPopupLastItem::GetStoreID(Count)});

  WaitForState(GameState::WaitForShot);
  Shoot(5);
  EXPECT_EQ(Match().GetGamePoint(), 11);
  while (Match().GetState() == GameState::WaitForShot) Shoot(kMiss);
  // The added arrows were missed too, and this time the result follows without another offer.
  WaitFor("PanelPopupChallengeResult");
}

TEST_F(StageMatchTest, TheTimeRaceIsSinglePlayAndOffersWhatItsOwnStageLacks) {
  SetStage(Count, 1, 90, 95, 99);
  const auto saga = TableManager::GetData<TableHeader_ChallengeSagaData>(1);
  // Same number as the saga stage but limited by time, while the saga stage is limited by arrows.
  // If the wrong row were read, the offer would show arrows.
  TestTables::Put(TableHeader_ChallengeData{.ID = 1,
                                            .FieldID = saga->FieldID,
                                            .ConstraintType = Time,
                                            .ConstraintValue = 1,
                                            .ClearConditionValue1 = 50,
                                            .PreveiwCamera = saga->PreveiwCamera});
  AllowLastChance();
  GlobalData::Instance().selected_stage_index = 1;
  PhaseManager::Required().ChangePhase(Phase::StageSelect);
  EXPECT_FALSE(InGameManager::IsPvPMode());
  // Goes straight to loading, in place of choosing the stage in the menu.
  dynamic_cast<PhaseStage&>(*PhaseManager::Required().GetPhase(Phase::StageSelect))
      .ChangeState(PhaseStage::State::AssetLoad);

  WaitFor("PanelPopupLastItem/objItemTime");
  EXPECT_FALSE(IsShown("PanelPopupLastItem/objItemArrow"));
}

TEST_F(StageMatchTest, QuittingInMidFlightLeavesNothingForTheNextMatch) {
  SetStage(Count, 3, 10, 15, 30);
  PlayStage();
  Loose(10);
  WaitForState(GameState::Move);
  Match().ExitInGame(true);
  WaitFor("PanelSagaSelect");
  // Gives the arrow and whatever else was under way time to report to a match that is gone.
  Run(3);
  EXPECT_EQ(GradeOfFirstStage(), 0);

  PlayStage();
  Shoot(4);
  // 4 and not 14, so the abandoned 10 was not carried over, and the fire count also starts again.
  EXPECT_EQ(Match().GetGamePoint(), 4);
  EXPECT_EQ(Me().GetFireCount(), 1);
}

TEST_F(StageMatchTest, ASoftRestartDuringPlayComesBackToTheTitleWithTheLobbysMusicOption) {
  PlayStage();
  // Makes sure that the flag was set, or the check after the reset would prove nothing.
  ASSERT_TRUE(SoundManager::Instance().IsInGameState);
  BasePhase::ResetApplication();
  EXPECT_FALSE(SoundManager::Instance().IsInGameState);

  // The reset leads back to the very beginning, so the terms and the choice of offline play come
  // up again.
  AcceptTerms();
  WaitFor("Title/btnOffline");
  Tap("Title/btnOffline");
  WaitFor("PanelSagaSelect");
  PlayStage();
  Shoot(7);
  EXPECT_EQ(Match().GetGamePoint(), 7);
}

}  // namespace
