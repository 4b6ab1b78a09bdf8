/*
 * Enters the tutorial phase through the phase manager and checks where control goes: into a
 * lesson, back to a menu if the field can't be loaded, or on from a finished play. The argument
 * picks the path. An empty one or a lesson type starts a lesson, while a StageResult stands for a
 * play that has just ended. The rest of the input sits in singletons, so each case sets those
 * before it calls Enter.
 */
#include "play/phases/PhaseTutorial.h"

#include "core/GlobalData.h"
#include "core/account/AccountManager.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "play/match/InGameUI.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/TutorialManager.h"
#include "support/core/TestTables.h"
#include "support/game/MatchDriver.h"

namespace {

using CommonDefines::GameMode;
using CommonDefines::Phase;
using CommonDefines::TutorialType;

class PhaseTutorialTest : public MatchDriver {
 protected:
  void SetUp() override { OpenSaga(); }

  static void Enter(const PhaseArgument& arg) { PhaseManager::Required().ChangePhase(Phase::Tutorial, arg); }
  static int TutorialField() { return TutorialManager::Instance().GetTutorialFieldID(); }
};

TEST_F(PhaseTutorialTest, TheAccountsStepChoosesTheLesson) {
  const struct {
    int step;
    const char* firstInstruction;
  } cases[] = {{0, "IngameTutorialNew/step1_1"}, {1, "IngameTutorialNew/step4_1"}};
  // Going back to Saga at the end of each round makes the next Enter a real change of phase, not a
  // second entry into the lesson that still runs.
  for (const auto& each : cases) {
    AccountManager::Instance().CurrentTutorialStep = each.step;
    Enter({});
    WaitForState(GameState::WaitForShot);
    EXPECT_TRUE(IsShown(each.firstInstruction)) << each.step;
    EXPECT_EQ(GlobalData::Instance().game_mode, GameMode::Tutorial);
    PhaseManager::Required().ChangePhase(Phase::Saga);
  }
}

TEST_F(PhaseTutorialTest, ALessonWhoseFieldFailsToLoadLeavesForTheMenuInsteadOfPlaying) {
  ExpectError("Load Field Error");
  AllowError("Not Exist Targets!");
  AllowError("Field Load Error ID : ");
  // The first case points the setting at field 9999, the second keeps the field but points its
  // round factor group at 9999. The lambdas capture nothing, so they convert to plain function
  // pointers.
  const struct {
    void (*breakField)();
    PhaseArgument arg;
  } cases[] = {
      {[] { TestTables::SetConfig("TutorialFieldID", 9999); }, PhaseArgument{}},
      {[] { TestTables::Edit<TableHeader_FieldData>(TutorialField(), [](auto& f) { f.RoundFactorGroupID = 9999; }); },
       TutorialType::MultiTouch},
  };
  for (const auto& each : cases) {
    // Undoes the break of the round before. Without it the second case would look up its field
    // through a setting that still says 9999.
    TestTables::LoadShipped();
    each.breakField();
    Enter(each.arg);
    WaitForPhase(Phase::SingleSelect);
    EXPECT_EQ(Match().GetState(), GameState::None);
    EXPECT_FALSE(InGameUI::Required().ModePanel()) << "no HUD was left behind";
    PhaseManager::Required().ChangePhase(Phase::Saga);
  }
}

TEST_F(PhaseTutorialTest, APlayThatEndsGoesOnToTheVersusMatchOrOfflineToTheMenu) {
  GlobalData& global = GlobalData::Instance();
  // The mode held on entry decides the exit: Offline leads to the main menu and is reset to None,
  // Tutorial leads to the versus match.
  global.game_mode = GameMode::Offline;
  Enter(StageResult{});
  WaitForPhase(Phase::MainMenu);
  EXPECT_EQ(global.game_mode, GameMode::None);

  TestTables::Put(TableHeader_PvPStageInfo_New3{.ID = 2, .EntryFee = 100, .RentFee = 30});
  // Raised beforehand so that the last check proves that the phase lowers it.
  TutorialManager::Instance().IsSkipNetWarning = true;
  global.game_mode = GameMode::Tutorial;
  Enter(StageResult{});
  WaitForPhase(Phase::PvPMatcting);
  EXPECT_EQ(global.game_mode, GameMode::PvP_Match);
  EXPECT_EQ(global.selected_pvp_id, TutorialManager::Instance().GetTutorialPvPID());
  EXPECT_EQ(global.entry_fee, 100);
  EXPECT_EQ(global.rent_fee, 30);
  EXPECT_EQ(global.reward_chip, 260);
  EXPECT_FALSE(TutorialManager::Instance().IsSkipNetWarning);
}

}  // namespace
