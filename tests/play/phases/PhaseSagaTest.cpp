/*
 * Tests the saga phase from the map through loading, play and retry, along with the progress
 * record it builds and the quit box. Broken table rows are put in place before a stage is
 * requested, and the phase must then return to a map that still responds. Other tests play real
 * stages and read the results back from local storage, whose keys outlive a single attempt.
 */
#include "play/phases/PhaseSaga.h"

#include <gmock/gmock.h>

#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/ports/ABTestPort.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "engine/scene/Engine.h"
#include "play/field/FieldManager.h"
#include "play/phases/PhaseManager.h"
#include "support/core/TestTables.h"
#include "support/game/MatchDriver.h"

namespace {

using namespace CommonDefines;

class PhaseSagaTest : public MatchDriver {
 protected:
  void SetUp() override { OpenSaga(); }

  // Three seconds leave time for the failed load to return. An open panel is not enough: touch
  // must be released too, or the map would be visible but dead.
  void ExpectUsableMap() {
    Run(3);
    EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(Phase::Saga));
    EXPECT_TRUE(IsShown("PanelSagaSelect"));
    EXPECT_FALSE(PopupUI::Instance().IsTouchDefended());
  }

  static int FirstField() { return TableManager::GetData<TableHeader_ChallengeSagaData>(1)->FieldID; }
};

TEST_F(PhaseSagaTest, TheRecordKeepsTheBestMedalAndAClearEarnsItsHeartBack) {
  TestTables::SetConfig("ChallengeSaga_Stamina_Max", 5);
  GlobalData& global = GlobalData::Instance();
  // Stage index 2 addresses the second grade, the 2 in "3,2,0". Four hearts of five leave room for
  // exactly one to come back.
  global.SaveSagaDataInLocal({.sagadata = "3,2,0", .stamina = 4, .recovertime = 99});
  global.selected_stage_index = 2;

  // Bronze does not lower the stored 2, while gold raises it to 3. A clear brings the hearts from
  // 4 to 5 in groups 0 and 3, but not in group 1, after a free video or without a medal. Full
  // hearts reset the recovery time from 99 to 0.
  const struct {
    ScoreGrade grade;
    int heartGroup;
    bool wasFree;
    std::string grades;
    int hearts;
  } cases[] = {
      {ScoreGrade::Bronze, 0, false, "3,2,0", 5}, {ScoreGrade::Gold, 3, false, "3,3,0", 5},
      {ScoreGrade::None, 0, false, "3,2,0", 4},   {ScoreGrade::Gold, 1, false, "3,3,0", 4},
      {ScoreGrade::Gold, 0, true, "3,3,0", 4},
  };
  for (const auto& each : cases) {
    PerRun<ABTestPort>().GetChallengeHeartTestGroup = [group = each.heartGroup] { return group; };
    global.bSagaWithFreeVideo = each.wasFree;
    const JSONSaga record = PhaseSaga::SagaData(each.grade);
    EXPECT_EQ(record.sagadata, each.grades);
    EXPECT_EQ(record.stamina, each.hearts);
    EXPECT_EQ(record.recovertime, each.hearts == 5 ? 0 : 99);
  }
}

TEST_F(PhaseSagaTest, AMissingStageLeadsBackToTheMap) {
  ExpectError("Not Exist Challenge Data!!");
  RequestStage(9999);
  ExpectUsableMap();
}

TEST_F(PhaseSagaTest, AFieldWithoutSceneryLeadsBackToTheMap) {
  ExpectError("Load Field Error");
  TestTables::Edit<TableHeader_FieldData>(FirstField(), [](auto& field) { field.FieldShapeID = 9999; });
  RequestStage();
  ExpectUsableMap();
}

TEST_F(PhaseSagaTest, AFieldWithoutRoundsLeadsBackToTheMap) {
  // The missing rounds are reported at three levels, and each message is expected.
  for (const char* error : {"Not Exist Targets!", "Field Load Error ID : ", "Load Field Error"}) ExpectError(error);
  TestTables::Edit<TableHeader_FieldData>(FirstField(), [](auto& field) { field.RoundFactorGroupID = 9999; });
  RequestStage();
  ExpectUsableMap();
}

TEST_F(PhaseSagaTest, LoadsTheTargetsThatTheFieldDrawsFromSeveralGroups) {
  std::vector<std::string> groups;
  for (const auto& member : TableManager::GetRows<TableHeader_TargetGroup>()) groups.push_back(ToText(member->GroupID));
  const int rounds = TableManager::GetData<TableHeader_FieldData>(FirstField())->RoundFactorGroupID;
  // The first round gets every group id joined by commas, so loading has to split the list instead
  // of reading one number.
  TestTables::Edit<TableHeader_RoundFactorGroup>(TableManager::GetRoundsFactors(rounds).front()->ID,
                                                 [&](auto& round) { round.TargetGroupID = Text::Join(groups, ","); });
  PlayStage();
  EXPECT_TRUE(FieldManager::Required().GetActivatedObject());
}

TEST_F(PhaseSagaTest, AFailureIsRememberedUntilTheRetrySucceeds) {
  using enum LocalData::DataType;
  SetStage(Enum_ConstraintType::Count, 1, 5, 8, 10);
  PlayStage();
  // One arrow decides the attempt: the 2 fails the stage, and the 6 after the retry clears it.
  Shoot(2);
  WaitFor("PanelPopupChallengeResult/btnRetry");
  EXPECT_EQ(LocalData::LoadInt(PrevPlayStageHistory_Challenge), 1);

  Tap("PanelPopupChallengeResult/btnRetry");
  ASSERT_TRUE(RunUntil([] { return Match().is_startGame; }));
  Shoot(6);
  WaitFor("PanelPopupChallengeResult/btnNext");
  // Success removes the failure mark entirely, while the play count keeps both attempts.
  EXPECT_FALSE(LocalData::HasKey(PrevPlayStageHistory_Challenge));
  EXPECT_EQ(LocalData::LoadInt(PlayCount_Challenge), 2);
}

TEST_F(PhaseSagaTest, TheQuitBoxQuitsOnlyWhenConfirmed) {
  BasePhase::PopupQuit(MessageType::OKCANCEL, "Quit", "Sure?");
  WaitFor("PanelPopupQuit");
  Run(1);  // it springs in, and is taken
  // Going back closes the box without requesting a quit.
  PressBack();
  WaitUntilGone("PanelPopupQuit");
  EXPECT_FALSE(Engine::IsQuitRequested());

  BasePhase::PopupQuit(MessageType::OKCANCEL, "Quit", "Sure?");
  Tap("PanelPopupQuit/btnTitleYes");
  EXPECT_TRUE(Engine::IsQuitRequested());
  // Confirming also stores the time of the last login.
  EXPECT_GT(LocalData::LoadInt64(LocalData::DataType::LastLoginTime), 0);
}

}  // namespace
