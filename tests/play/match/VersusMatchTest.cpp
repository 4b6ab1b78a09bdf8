/*
 * Plays single turns of a two-player match while the test acts as the server, so it decides when
 * each record arrives. SetUp prepares the rival and the automatic round answer, and Start loads
 * the field and runs up to the first shot. From there a test looses arrows and sends hit records,
 * relayed shots or the match end, then waits for the state that should follow. Tables, players and
 * managers are shared global state, so Start must run before the helpers that need a target on the
 * field.
 */
#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/account/GameItem.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/UIRoot.h"
#include "play/field/FieldManager.h"
#include "play/phases/PhaseManager.h"
#include "play/shooting/ShootData.h"
#include "play/shooting/ShooterManager.h"
#include "shell/assets/IngameAssetsLoader.h"
#include "support/core/TestTables.h"
#include "support/game/MatchDriver.h"
#include "support/game/ScriptedPeer.h"

namespace {

using namespace CommonDefines;

constexpr int64_t kRivalId = 77;

// The match alone against a scripted server, on the first saga stage's field.
class VersusMatchTest : public MatchDriver {
 protected:
  void SetUp() override {
    OpenSaga();
    peer.emplace().GoOnline();
    // Each round sync is answered with a round start at once. Tests that need a silent server
    // replace this handler with an empty one after Start.
    peer->On(C2GSProtocol::RoundSync, [this](Message&) { peer->Send(GS2CProtocol::RoundStart); });

    Rival().SessionID = kRivalId;
    Rival().TeamIndex = 1;
    GameItemList gear;
    // Each item is copied into a new GameItem, so the rival wears the same gear without sharing
    // objects with the player.
    for (const auto& item : Me().GetEquipGameItemEnumerable()) gear.push_back(std::make_shared<GameItem>(*item));
    Rival().MakeEquipNew(gear);
  }

  void Start(GameMode mode, PlayRules rule) {
    GlobalData::Instance().game_mode = mode;
    const int fieldId = TableManager::GetData<TableHeader_ChallengeSagaData>(1)->FieldID;
    // The two places lie 4 units apart along x, which is the offset the rush test expects in a
    // relayed shot. The edit has to come before the row is read for loading.
    TestTables::Edit<TableHeader_FieldData>(fieldId, [](auto& field) {
      field.PlayerPos1 = "-2,0,0";
      field.PlayerPos2 = "2,0,0";
    });
    const auto field = TableManager::GetData<TableHeader_FieldData>(fieldId);
    bool isLoaded = false;
    loader.emplace().LoadData(0, field, [&](const std::string&) { isLoaded = true; });
    ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
    ASSERT_TRUE(Match().Load({.rule_type = rule, .max_round = 1, .max_team = 2, .fire_per_turn = 3}, field));
    PhaseManager::Required().ChangePhase(Phase::Play);
    FieldManager::Required().ShowMainCamera();
    // Bingo stops at RoundStart until PlayGameBingo is called, so without this step the wait for
    // the first shot would fail.
    if (rule == PlayRules::Bingo) {
      WaitForState(GameState::RoundStart);
      Match().PlayGameBingo();
    }
    WaitForState(GameState::WaitForShot);
  }

  static Player& Rival() { return *UserManager::RivalPlayer(); }
  static int TargetId() { return FieldManager::Required().GetActivatedObject()->ID(); }

  // Builds the server's verdict for one arrow on the active target. The key must match the shot's
  // key, and nextTeam names the team that holds the bow afterwards.
  static Pack_HitSync Record(const Player& shooter, uint16_t key, int16_t points, int8_t nextTeam) {
    return {.hitSessionID = shooter.SessionID,
            .hit = {Player::kNoDistance, {{TargetId(), points}}},
            .turnIndex = nextTeam,
            .arrowCount = key};
  }

  void Send(const Pack_HitSync& record) { peer->Send(GS2CProtocol::HitAndTurnSync, record); }

  // Waits for the first relay request and unpacks its third argument, the shot. It finds the
  // earliest request, so a second call returns the same shot again.
  ShootData RelayedShot() {
    EXPECT_TRUE(RunUntil([&] { return peer->Count(C2GSProtocol::RelayRequest) > 0; }));
    Message body =
        std::ranges::find(peer->Requests(), C2GSProtocol::RelayRequest, &ScriptedPeer::Request::command)->body;
    return std::get<2>(PacketConverter::ToArguments<RelayProtocol, int64_t, ShootData>(body));
  }

  // Sends a record without a hit for the player's first arrow, which hands the turn to nextTeam
  // without anything being shot.
  void TimeOutTo(int8_t nextTeam, uint8_t nextSet = 0, bool isShootoff = false) {
    Send({Me().SessionID, {.timeOut = true}, nextTeam, nextSet, 1, isShootoff});
    WaitForState(GameState::ShootEnd);
  }

  std::optional<ScriptedPeer> peer;
  std::optional<IngameAssetsLoader> loader;
};

TEST_F(VersusMatchTest, AnArrowThatLandsBeforeItsRecordWaitsForTheServersPoints) {
  Start(GameMode::PvP_Match, PlayRules::MatchPoints);
  ExpectError("Hit Packet not arrived!");
  Loose(9);
  WaitForState(GameState::CSTargetFocus);
  // Five seconds without a record must neither move the match on nor award the 9 that was shot.
  // The hit is requested from the server just once.
  Run(5);
  EXPECT_EQ(Match().GetState(), GameState::CSTargetFocus);
  EXPECT_EQ(peer->Count(C2GSProtocol::HitRequest), 1);
  EXPECT_EQ(Me().GetScore(0), 0);

  // The server's 8 replaces the local 9, and turn index 1 gives the bow to the rival.
  Send(Record(Me(), 1, 8, 1));
  ShootData shot = RelayedShot();
  peer->Send(GS2CProtocol::RelayResult, RelayProtocol::OnFire, Me().SessionID, shot);
  WaitForState(GameState::WaitForShot);
  EXPECT_EQ(Me().GetScore(0), 8);
  EXPECT_TRUE(Match().IsTurnPlayer(kRivalId));

  // The player's own shot is reused as the rival's, so it needs the key of the rival's record to
  // be matched with it.
  shot.shotKey = 2;
  Send(Record(Rival(), 2, 9, 0));
  peer->Send(GS2CProtocol::RelayResult, RelayProtocol::OnFire, kRivalId, shot);
  WaitForState(GameState::ShootEnd);
  EXPECT_EQ(Rival().GetScore(0), 9);

  // Key 1 was already used, so this record is reported and dropped. Its turn index 1 has no effect
  // either: the bow goes to the player, as the rival's record with index 0 said.
  ExpectError("Same Shot Key Error!!! 1");
  Send(Record(Me(), 1, 8, 1));
  WaitForState(GameState::WaitForShot);
  EXPECT_TRUE(Match().IsTurnPlayer(Me().SessionID));
  EXPECT_EQ(Match().GetRoundInfo().fire_count, 2);
}

TEST_F(VersusMatchTest, TheComputerHitsWhatTheServerDecidedEvenBeforeItsTurn) {
  Rival().AILevel = 1;
  Start(GameMode::PvP_Match, PlayRules::MatchPoints);
  TimeOutTo(1);
  WaitForState(GameState::NetSync);
  // The record arrives before the computer's turn has begun. That is reported, but the 6 must be
  // kept and used once the computer shoots.
  ExpectError("AI Not Activated!!");
  Send(Record(Rival(), 2, 6, 0));

  WaitForState(GameState::Move);
  WaitForState(GameState::ShootEnd);
  EXPECT_EQ(Rival().GetScore(0), 6);
  // The timed-out turn counts as a fired arrow.
  EXPECT_EQ(Me().GetFireCount(), 1);
}

TEST_F(VersusMatchTest, AComputerShotWithNothingToAimAtStillPassesTheTurn) {
  Rival().AILevel = 1;
  Start(GameMode::PvP_Match, PlayRules::MatchPoints);
  TimeOutTo(1);
  WaitForState(GameState::WaitForShot);
  ExpectError("No AI score data!");
  ExpectError("Not Exist AI Target ID");
  // The record names no hit, so the computer has neither points nor a target. Both errors are
  // expected, and the turn must still come back to the player.
  Send({.hitSessionID = kRivalId, .arrowCount = 2});
  EXPECT_TRUE(RunUntil([] { return Match().IsTurnPlayer(Me().SessionID); }));
}

TEST_F(VersusMatchTest, AShootoffRescoresTheComputerByDistanceWhereTheTargetHasARadius) {
  Rival().AILevel = 1;
  Start(GameMode::PvP_Match, PlayRules::MatchPoints);
  // Only the pass with a radius may rescore: 250 from the center turns 9 into 6 at radius 0.61,
  // while radius 0 leaves the 9.
  ExpectError("Change Score   >> 9 To 6 cause Dis : 250");
  AllowError("AI Not Activated!!");

  uint16_t key = 0;
  for (const auto& [radius, points] : {std::pair{0.61f, 6}, {0.f, 9}}) {
    TestTables::Edit<TableHeader_TargetData>(TargetId(), [radius = radius](auto& row) { row.Radius = radius; });
    // The key rises with each pass, so the second record is not taken for a repeat of the first.
    Pack_HitSync record = Record(Rival(), ++key, 9, 0);
    record.extendMatch = true;
    record.hit.distanceFromCenter = 250;
    Match().SetFireEvent(record);
    EXPECT_EQ(Rival().GetShotData(key)->listHitInfos.back().point, points);
  }
}

TEST_F(VersusMatchTest, TheRushRelaysAMovedCopyAndKeepsItsOwnArrowAtHome) {
  std::swap(Me().TeamIndex, Rival().TeamIndex);
  Start(GameMode::PvP_ShootingRace, PlayRules::ShootingRace);
  Loose(9);
  // Holding the shot itself, not a copy, lets the last check notice if relaying had moved the
  // original.
  const std::shared_ptr<ShootData> own = Me().SavedShootData;
  const Vec3 start = own->firePos;
  Send(Record(Me(), 1, 9, 0));

  EXPECT_EQ(RelayedShot().firePos, start + Vec3(4, 0, 0));
  EXPECT_EQ(own->firePos, start);
}

TEST_F(VersusMatchTest, ABingoArcherWhoKeepsTheBowSeesTheFieldAgain) {
  Start(GameMode::PvP_Bingo, PlayRules::Bingo);
  Loose(9);
  Send(Record(Me(), 1, 9, 0));
  WaitForState(GameState::ShootEnd);
  WaitForState(GameState::WaitForShot);
  EXPECT_TRUE(ShooterManager::Required().GameCamera().IsActiveAndEnabled());
  // The number hit by the player is marked for the rival as well.
  EXPECT_TRUE(Rival().IsGained(9));
}

TEST_F(VersusMatchTest, TheEndRecordReleasesAWaitForTheServer) {
  Start(GameMode::PvP_Match, PlayRules::MatchPoints);
  // With no answer to the round sync, the match stays in NetSync until the end record arrives.
  peer->On(C2GSProtocol::RoundSync, {});
  TimeOutTo(1);
  Run(4);
  EXPECT_EQ(Match().GetState(), GameState::NetSync);

  peer->Send(GS2CProtocol::MatchEnd,
             Pack_MatchEnd{.leftUser = true, .endType = MatchEndType::HasWinner, .winnerSessionID = Me().SessionID});
  WaitForState(GameState::PlayEndResult, 1);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Win));
  Run(2.1f);  // a win that was not played out is not celebrated
  EXPECT_FALSE(PhaseManager::Required().IsCurrentPhase(Phase::Play));
}

TEST_F(VersusMatchTest, ALongWaitForTheSetStartShowsTheRivalsNoticeAndShortensThePause) {
  Start(GameMode::PvP_Match, PlayRules::MatchPoints);
  peer->On(C2GSProtocol::RoundSync, {});
  TimeOutTo(1);
  WaitForState(GameState::NetSync);
  // The checks at 2.9 s and 3.1 s enclose the moment at which the notice appears.
  Run(2.9f);
  EXPECT_FALSE(IsShown("PanelPopUpfloatingIngame/anim"));
  Run(0.2f);
  EXPECT_TRUE(IsShown("PanelPopUpfloatingIngame/anim"));
  // It stands under the players' cards, not over them: their middles are more than half of both heights apart. The
  // gaps are in the interface's units, which a window of another shape maps to pixels at another scale.
  Run(0.4f);
  const float unitsPerPixel = UIRoot::Of(Shown("PanelPopUpfloatingIngame/anim"))->Size().y / Screen::Size().y;
  const auto under = [&](const char* path) {
    return (PointOf(path).y - PointOf("PanelPopUpfloatingIngame/anim").y) * unitsPerPixel;
  };
  EXPECT_GT(under("InGamePvPSet/cardRival"), 54 + 42);
  // Alone it stands right under the distance, so as high as it can be over the target.
  const float underDistance = under("InGamePvPSet/scriptDistance");
  EXPECT_GT(underDistance, 22 + 42 + 6);
  EXPECT_LT(underDistance, 22 + 42 + 24);

  peer->Send(GS2CProtocol::RoundStart);  // the change of player's pause has been spent waiting
  WaitForState(GameState::WaitForShot, 0.1f);
  EXPECT_TRUE(Match().IsTurnPlayer(kRivalId));
  EXPECT_FALSE(IsShown("PanelPopUpfloatingIngame/anim"));
}

TEST_F(VersusMatchTest, CutsTheBingoNumbersIntoWholeBoards) {
  TestTables::SetConfig("SelectBingoBoardAmount", 3);
  Match().SetBingoBlockInfo({.blockList = {1, 2, 3, 4, 5, 6, 7}});
  // Seven numbers over three boards give two each, and the seventh is left out.
  EXPECT_EQ(Match().GetBingoBlockList(), (std::map<int, std::vector<uint16_t>>{{0, {1, 2}}, {1, {3, 4}}, {2, {5, 6}}}));
}

}  // namespace
