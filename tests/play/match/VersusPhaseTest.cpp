#include "play/phases/PhasePvP.h"

#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "engine/scene/Engine.h"
#include "play/match/EventManager.h"
#include "play/phases/PhaseManager.h"
#include "play/rules/PlayRule.h"
#include "shell/ui/PopupUI.h"
#include "support/core/TestTables.h"
#include "support/game/MatchDriver.h"
#include "support/game/VersusServer.h"

namespace {

using namespace CommonDefines;
using State = PhasePvP::State;

constexpr int kClassic = 1;
constexpr int kRush = 2;
constexpr int kRandom = 101;
constexpr int kBingo = 201;

// From the versus stage into matchmaking and through a match against the scripted server, on the first saga field.
class VersusPhaseTest : public MatchDriver {
 protected:
  void SetUp() override {
    OpenSaga();
    server.emplace();
    server->peer.GoOnline();
    Me().SessionID = VersusServer::kPlayerId;
    const int fieldId = TableManager::GetData<TableHeader_ChallengeSagaData>(1)->FieldID;
    TestTables::Edit<TableHeader_FieldData>(fieldId, [](auto& field) {
      field.PlayerPos1 = "-2,0,0";
      field.PlayerPos2 = "2,0,0";
    });
    const auto stage = [fieldId](int id, Enum_TurnType turns, int sets, int arrows, int roundTime) {
      return TableHeader_PvPStageInfo_New3{.ID = id,
                                           .FieldDataID = fieldId,
                                           .RuleType = Enum_PlayRuleType::ScoreCount,
                                           .TurnTimeoutSec = 20,
                                           .RoundTimeoutSec = roundTime,
                                           .SetCount = sets,
                                           .TurnType = turns,
                                           .RoundArrowCount = arrows};
    };
    TestTables::Set({stage(kClassic, Enum_TurnType::Single, 1, 1, 0), stage(kRush, Enum_TurnType::Concurrent, 1, 1, 12),
                     stage(kRandom, Enum_TurnType::Single, 1, 2, 0), stage(kBingo, Enum_TurnType::Single, 1, 1, 0)});
    TestTables::Set({TableHeader_RandomStagePreset{
        .ID = 1, .FieldID = fieldId, .TurnTimeOutSec = 20, .TurnType = Enum_TurnType::Single, .RoundArrowCount = 2}});
    TestTables::Set({TableHeader_BingoStagePreset{
        .ID = 1, .FieldID = fieldId, .TurnTimeOutSec = 20, .SetCount = 1, .RoundArrowCount = 1}});
  }

  void Enter(GameMode mode, int stage) {
    GlobalData::Instance().game_mode = mode;
    GlobalData::Instance().selected_pvp_id = stage;
    PhaseManager::Required().ChangePhase(Phase::PvPMatcting);
  }

  // Up to the first arrow that the player may draw.
  void Play(GameMode mode, int stage) {
    Enter(mode, stage);
    WaitForPhase(Phase::Play);
    // The versus panel's set-end cut scene, which lets the match go on.
    EventManager::SetRoundEndEvent(
        [](uint8_t, bool isShown, const PlayRule::PlayerPtr&, bool) {
          if (isShown) Engine::Post(EventManager::ExecuteEvent_RoundEndCSEnd);
        },
        true);
    if (mode == GameMode::PvP_Bingo) {
      Me().AddBingoData(server->rivalBoard);
      UserManager::RivalPlayer()->AddBingoData(server->rivalBoard);
      WaitForState(GameState::RoundStart);
      Match().PlayGameBingo();
    }
    WaitForState(GameState::WaitForShot);
  }

  static PhasePvP& Phase() {
    return dynamic_cast<PhasePvP&>(*PhaseManager::Required().GetPhase(CommonDefines::Phase::PvPMatcting));
  }

  // Back in the versus phase, with the match's end record.
  void WaitForResult() {
    WaitForPhase(CommonDefines::Phase::PvPMatcting);
    EXPECT_EQ(Phase().TargetState(), State::ShowResult);
  }

  static bool IsInputBlocked() { return PopupUI::Instance().IsTouchDefended(); }

  std::optional<VersusServer> server;
};

TEST_F(VersusPhaseTest, AClassicSetDrawnAgainstTheComputerGoesToAShootoffThatThePlayerWins) {
  server->rival.aiLevel = 1;
  server->rivalPoints = {9, kMiss};
  Play(GameMode::PvP_Match, kClassic);
  EXPECT_EQ(server->Count(C2GSProtocol::MatchEnterRequest), 1);
  EXPECT_EQ(server->Count(C2GSProtocol::ReadyToMatch), 1);

  Shoot(9);
  ASSERT_TRUE(RunUntil([] { return Match().GetRoundInfo().set_count == 1; }));
  WaitForState(GameState::WaitForShot);
  ASSERT_TRUE(Match().IsTurnPlayer(Me().SessionID));
  // The computer's 9 closed the set although its record already announced the shoot-off.
  EXPECT_EQ(UserManager::RivalPlayer()->GetScore(0), 9);
  EXPECT_EQ(Me().GetTotalScore(), 1);  // 9 all: a set point each
  EXPECT_EQ(UserManager::RivalPlayer()->GetTotalScore(), 1);
  Shoot(10);

  WaitForState(GameState::PlayEndResult);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Win));
  WaitForResult();
}

TEST_F(VersusPhaseTest, AShootoffThatBothMissIsADrawAgainstAPersonWhoseShotsAreRelayed) {
  server->rivalPoints = {9, kMiss};
  Play(GameMode::PvP_Match, kClassic);
  Shoot(9);
  ASSERT_TRUE(RunUntil([] { return Match().GetRoundInfo().set_count == 1; }));
  EXPECT_EQ(UserManager::RivalPlayer()->GetScore(0), 9);
  WaitForState(GameState::WaitForShot);
  Shoot(kMiss);

  WaitForState(GameState::PlayEndResult);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Draw));
  WaitForResult();
}

TEST_F(VersusPhaseTest, ARushRunsUntilTheServersClockEndsTheSet) {
  server->rivalPause = 5;
  Play(GameMode::PvP_ShootingRace, kRush);
  Shoot(9);
  WaitForState(GameState::WaitForShot);
  Shoot(10);
  WaitForState(GameState::PlayEndResult, 30);
  EXPECT_EQ(Me().GetTotalScore(), 19);
  EXPECT_EQ(UserManager::RivalPlayer()->GetTotalScore(), 16);  // two relayed 8s in twelve seconds
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Win));
  WaitForResult();
}

TEST_F(VersusPhaseTest, ARandomFieldEndsWithEachPlayersLastArrow) {
  server->rival.aiLevel = 1;
  server->rivalPoints = {10, 10};
  Play(GameMode::PvP_Match, kRandom);
  Shoot(9);
  WaitForState(GameState::WaitForShot);
  ASSERT_TRUE(RunUntil([] { return Match().IsTurnPlayer(Me().SessionID); }));
  WaitForState(GameState::WaitForShot);
  Shoot(9);
  WaitForState(GameState::PlayEndResult);
  EXPECT_EQ(Me().GetTotalScore(), 18);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Lose));
  WaitForResult();
}

TEST_F(VersusPhaseTest, ARivalWhoLeavesEndsTheMatchWithoutACelebration) {
  Play(GameMode::PvP_Match, kClassic);
  server->RivalLeaves();
  WaitForState(GameState::PlayEndResult, 3);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Win));
  WaitForResult();
}

TEST_F(VersusPhaseTest, BingoCallsTheNumbersOfBothArchersOnBothBoards) {
  server->rival.aiLevel = 1;
  server->rivalPoints = {1, 5, 3};
  Play(GameMode::PvP_Bingo, kBingo);
  Shoot(2);
  ASSERT_TRUE(RunUntil([] { return UserManager::RivalPlayer()->IsGained(1); }));
  EXPECT_TRUE(Me().IsGained(1));
  EXPECT_TRUE(UserManager::RivalPlayer()->IsGained(2));
}

}  // namespace
