/*
 * Drives the whole versus flow against a scripted server: entering a stage, matchmaking, loading,
 * play, result and rematch. The server object answers requests by itself and plays the rival from
 * rivalPoints. Setting holdsEntry or holdsStart keeps back an answer so that the test can send it
 * late, twice, refused or never. Such settings must be in place before Play or Enter, since those
 * begin the exchange. Request counts show what the client asked for, while phases, states and
 * label texts show where the player ended up.
 */
#include "play/phases/PhasePvP.h"

#include <gmock/gmock.h>

#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/tables/StageRows.h"
#include "online/session/SessionManager.h"
#include "play/phases/PhaseManager.h"
#include "play/rules/RulesBingo.h"
#include "support/core/TestTables.h"
#include "support/game/VersusDriver.h"

namespace {

using namespace CommonDefines;
using State = PhasePvP::State;

// From the versus stage into matchmaking and through a match against the scripted server, on the first saga field.
class VersusPhaseTest : public VersusDriver {
 protected:
  void SetUp() override {
    OpenSaga();
    server.emplace();
    server->peer.GoOnline();
    Me().SessionID = VersusServer::kPlayerId;  // as the server's profile would have it
    Me().SetNickName(server->nickName);
    OfferStages();
  }
};

TEST_F(VersusPhaseTest, AClassicSetDrawnAgainstTheComputerGoesToAShootoffThatThePlayerWins) {
  server->rival.aiLevel = 1;
  // The 9 ties the player's first arrow and forces the shoot-off, which the following miss then
  // loses to the player's 10.
  server->rivalPoints = {9, kMiss};
  Play(GameMode::PvP_Match, kClassic);
  EXPECT_EQ(server->Count(C2GSProtocol::MatchEnterRequest), 1);
  EXPECT_EQ(server->Count(C2GSProtocol::ReadyToMatch), 1);

  Shoot(9);
  // Waits for the set to change first, because WaitForShot alone could still be matched by the
  // finished set.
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
  // With no AI level set the rival counts as a person, so its arrows arrive as relayed shots. The
  // 9 ties the set and both shoot-off arrows miss.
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
  // The five-second pause limits the rival to two arrows before the set ends, so its 16 stays
  // below the player's 9 + 10 = 19.
  server->rivalPause = 5;
  Play(GameMode::PvP_ShootingRace, kRush);
  Shoot(9);
  WaitForState(GameState::WaitForShot);
  Shoot(10);
  // Nobody's last arrow ends a rush, so the wait has to be long enough for the server's clock to
  // run out.
  WaitForState(GameState::PlayEndResult, 30);
  EXPECT_EQ(Me().GetTotalScore(), 19);
  EXPECT_EQ(UserManager::RivalPlayer()->GetTotalScore(), 16);  // two relayed 8s in twelve seconds
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Win));
  WaitForResult();
}

TEST_F(VersusPhaseTest, ARandomFieldEndsWithEachPlayersLastArrow) {
  server->rival.aiLevel = 1;
  // The rival's 20 beats the player's 9 + 9 = 18.
  server->rivalPoints = {10, 10};
  Play(GameMode::PvP_Match, kRandom);
  Shoot(9);
  WaitForState(GameState::WaitForShot);
  // The first WaitForShot may belong to the rival, so the turn is checked before waiting for the
  // bow again.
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
  Run(2.1f);  // not the 6.5 s of a win that was played out
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::PvPMatcting));
  EXPECT_EQ(Phase().TargetState(), State::ShowResult);
}

TEST_F(VersusPhaseTest, BingoCallsEveryArrowOnBothBoardsUntilThreeLinesWin) {
  server->rival.aiLevel = 1;
  // No arrow in this match hits a 9, so the rival's board can never complete a line.
  server->rivalBoard.assign(16, 9);
  server->rivalPoints = {2, 4, 6, 8};
  // Arrows 1, 2, 3 and 4 fill the first and third rows. The player's 5 then completes the first
  // column, 1, 5, 1, 5, as the third line.
  board = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};  // four rows from eight numbers
  Play(GameMode::PvP_Bingo, kBingo);

  AllowError("An analytics event needs a category and an action");  // bingo has no end event of its own
  for (const int number : {1, 3, 5}) {
    ASSERT_TRUE(RunUntil([] { return IsMyTurn(); })) << number;
    Shoot(number);
  }
  WaitForState(GameState::PlayEndResult);  // the rival's 6 completes a fourth line on the player's board
  // The player's 5 is called for the rival too, although it completes nothing there.
  EXPECT_TRUE(UserManager::RivalPlayer()->IsGained(5));
  EXPECT_GE(RulesBingo::GetBingoCount(Me()), 3);
  EXPECT_EQ(RulesBingo::GetBingoCount(*UserManager::RivalPlayer()), 0);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Win));
  WaitForResult();
}

TEST_F(VersusPhaseTest, ARandomRushAgainstAPersonAddsUpItsArrows) {
  server->presetId = 2;
  Play(GameMode::PvP_Match, kRandom + 1);
  Shoot(10);
  WaitForState(GameState::PlayEndResult);
  EXPECT_EQ(Me().GetTotalScore(), 10);
  // No rivalPoints are scripted here, so the rival scores the server's default. The expected win
  // relies on that default being below 10.
  EXPECT_EQ(UserManager::RivalPlayer()->GetTotalScore(), VersusServer::kRivalPoints);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Win));
  WaitForResult();
}

TEST_F(VersusPhaseTest, BackBeforeTheEntryAnswerWaitsOnlyWhileTheServerCanStillAnswer) {
  server->holdsEntry = true;
  Enter(GameMode::PvP_Match, kClassic);
  ASSERT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::MatchEnterRequest) == 1; }));
  // The entry has been requested but not answered, so the tap neither leaves the phase nor sends a
  // cancel.
  Tap("PanelVSMatching/btnBack");
  Run(1);
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::PvPMatcting));
  EXPECT_EQ(server->Count(C2GSProtocol::MatchEnterCancel), 0);

  // Without a connection no answer can come, and the same button now leads straight out.
  server->peer.Disconnect();
  Tap("PanelVSMatching/btnBack");
  WaitForPhase(CommonDefines::Phase::PvPSelect);
}

TEST_F(VersusPhaseTest, BackAfterTheEntryCancelsItOnTheServer) {
  server->holdsEntry = true;
  Enter(GameMode::PvP_Match, kClassic);
  ASSERT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::MatchEnterRequest) == 1; }));
  // A default error code means the entry was accepted. From then on going back has to cancel it on
  // the server.
  server->peer.Send(GS2CProtocol::MatchEnterResult, Pack_ErrCode{});
  Run(0.5f);
  Tap("PanelVSMatching/btnBack");
  WaitForPhase(CommonDefines::Phase::PvPSelect);
  EXPECT_EQ(server->Count(C2GSProtocol::MatchEnterCancel), 1);
}

TEST_F(VersusPhaseTest, AStageWithoutAFieldLeavesTheMatchAndBlocksNothing) {
  ExpectError("Not Exist PvP Field Data!!");
  // Field 0 has no row, so loading cannot start. The client has to leave the match by itself,
  // never report ready, and lift its input block.
  TestTables::Edit<TableHeader_PvPStageInfo_New3>(kClassic, [](auto& stage) { stage.FieldDataID = 0; });
  Enter(GameMode::PvP_Match, kClassic);
  ASSERT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::MatchLeave) == 1; }));
  Run(2);
  EXPECT_FALSE(IsInputBlocked());
  EXPECT_EQ(server->Count(C2GSProtocol::ReadyToMatch), 0);
}

TEST_F(VersusPhaseTest, BeingToldThatWeLeftWhileWaitingForTheStartLiftsTheLoadingBlock) {
  server->holdsStart = true;
  Enter(GameMode::PvP_Match, kClassic);
  ASSERT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::ReadyToMatch) == 1; }));
  // The client has reported ready and is waiting for the start, with input blocked. Being removed
  // now must undo that block, or the stage select could not be used.
  Run(1.5f);
  EXPECT_TRUE(IsInputBlocked());

  // The record carries the player's own id, so it means the player is out, not the rival.
  server->peer.Send(GS2CProtocol::MatchPlayerLeave, Pack_Int64{VersusServer::kPlayerId});
  WaitForPhase(CommonDefines::Phase::PvPSelect);
  EXPECT_FALSE(IsInputBlocked());
}

TEST_F(VersusPhaseTest, AStartThatComesLateOrTwiceStartsOneMatch) {
  server->holdsStart = true;
  Enter(GameMode::PvP_Match, kClassic);
  ASSERT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::ReadyToMatch) == 1; }));
  // The start is held back for eight seconds and then sent twice in a row. One complete match must
  // follow, with no input block left over.
  Run(8);
  server->SendStart();
  server->SendStart();
  WaitForPlay();
  EXPECT_FALSE(IsInputBlocked());
  WaitForState(GameState::WaitForShot);
  Shoot(9);
  WaitForState(GameState::PlayEndResult, 30);
  WaitForResult();
}

TEST_F(VersusPhaseTest, RecordsWithImpossibleValuesTrapNobody) {
  AllowError("");
  Play(GameMode::PvP_Match, kClassic);
  // Session 999, turn index 7, set 200 and arrow 60000 fit nothing in this match. The same goes
  // for the stage and seed sent next.
  server->peer.Send(GS2CProtocol::HitAndTurnSync,
                    Pack_HitSync{.hitSessionID = 999, .turnIndex = 7, .setCount = 200, .arrowCount = 60000});
  server->peer.Send(GS2CProtocol::MatchInfo, Pack_MatchInfo{.pvpTableID = 555, .randomSeed = -1});
  Run(3);
  // Neither the end type nor the winner is known, yet the match must still end, and it counts as a
  // draw.
  server->peer.Send(GS2CProtocol::MatchEnd,
                    Pack_MatchEnd{.endType = static_cast<MatchEndType>(9), .winnerSessionID = 12345});
  WaitForState(GameState::PlayEndResult, 10);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Draw));
  WaitForResult();
}

TEST_F(VersusPhaseTest, ARefusedEntryIsExplainedAndItsOkLeadsBackToTheStages) {
  // The server stays silent so that each pass can send its own refusal.
  server->holdsEntry = true;
  const std::pair<ErrCode, const char*> refusals[] = {{ErrCode::Error_Inactive_stage_request, "Event Closed"},
                                                      {ErrCode::MatchStateMismatch, "No Rival Found"},
                                                      {ErrCode::UnknownError, "Connection Lost"}};
  for (const auto& [code, title] : refusals) {
    ExpectError(ToText(code));
    // Each pass enters again from the stage select, which is why the previous one has to end
    // there.
    Enter(GameMode::PvP_Match, kClassic);
    Run(0.5f);
    server->peer.Send(GS2CProtocol::MatchEnterResult, Pack_ErrCode{code});
    WaitFor("PanelPopupMessage/objTitle/btnTitleOk");
    EXPECT_EQ(TextOf("PanelPopupMessage/objTitle/labelTitle"), title) << ToText(code);
    Tap("btnTitleOk");
    WaitForPhase(CommonDefines::Phase::PvPSelect);
  }
  EXPECT_EQ(server->Count(C2GSProtocol::MatchLeave), 1);  // only a match that the server still holds is left
}

TEST_F(VersusPhaseTest, AnEntryPaidByAVideoSaysSoAndIsForgottenOnTheWayOut) {
  server->holdsEntry = true;
  // A selected free stage switches the entry to the video request, and the ordinary request must
  // not be sent as well.
  GlobalData::Instance().selected_free_stage_id = kClassic;
  Enter(GameMode::PvP_Match, kClassic);
  ASSERT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::MatchEnterRequestWithVideoAd) == 1; }));
  EXPECT_EQ(server->Count(C2GSProtocol::MatchEnterRequest), 0);
  server->peer.Disconnect();
  Tap("PanelVSMatching/btnBack");
  WaitForPhase(CommonDefines::Phase::PvPSelect);
  // If the id survived, the next entry into this stage would again claim to be paid by a video.
  EXPECT_EQ(GlobalData::Instance().selected_free_stage_id, 0);
}

TEST_F(VersusPhaseTest, AMatchEndInsteadOfTheStartStillLeadsIntoPlay) {
  server->holdsStart = true;
  Enter(GameMode::PvP_Match, kClassic);
  ASSERT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::ReadyToMatch) == 1; }));
  // The end arrives while the client still waits for the start. Play must begin all the same, but
  // the match no longer counts as entered.
  server->peer.Send(GS2CProtocol::MatchEnd, Pack_MatchEnd{.endType = MatchEndType::NoPlay});
  WaitForPlay();
  EXPECT_FALSE(Phase().IsMatchEntered());
}

TEST_F(VersusPhaseTest, ACancelThatTheServerRefusesIsExplainedOrKeepsThePlayerWaiting) {
  server->holdsEntry = true;
  // Removes the server's own answer to a cancel, so that the refusals below are the only ones to
  // arrive.
  server->peer.On(C2GSProtocol::MatchEnterCancel, {});
  const std::pair<ErrCode, const char*> answers[] = {{ErrCode::Error_Inactive_stage_request, "Event Closed"},
                                                     {ErrCode::Stage_AI_Off_And_ExpireTime, "No Rival Found"}};
  for (const auto& [code, title] : answers) {
    Enter(GameMode::PvP_Match, kClassic);
    Run(0.5f);
    // The entry has to be accepted first, since going back sends a cancel only after that.
    server->peer.Send(GS2CProtocol::MatchEnterResult, Pack_ErrCode{});
    Run(0.5f);
    Tap("PanelVSMatching/btnBack");
    server->peer.Send(GS2CProtocol::MatchEnterCancel, Pack_ErrCode{code});
    WaitFor("PanelPopupMessage/objTitle/btnTitleOk");
    EXPECT_EQ(TextOf("PanelPopupMessage/objTitle/labelTitle"), title) << ToText(code);
    Tap("btnTitleOk");
    WaitForPhase(CommonDefines::Phase::PvPSelect);
  }

  // An unknown error is only logged and shows no box. The player stays in matchmaking even though
  // the cancel answer came without a tap on the back button.
  ExpectError("MatchCancel >> UnknownError");
  Enter(GameMode::PvP_Match, kClassic);
  Run(0.5f);
  server->peer.Send(GS2CProtocol::MatchEnterCancel, Pack_ErrCode{ErrCode::UnknownError});
  Run(1);
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::PvPMatcting));
}

TEST_F(VersusPhaseTest, ATurnThatRunsOutOnTheServersClockPassesTheBow) {
  server->rival.aiLevel = 1;
  server->rivalPoints = {6};
  Play(GameMode::PvP_Match, kClassic);
  Run(3);
  // The player has not shot for three seconds when the server ends the turn. The player's score
  // stays 0, so the rival's single 6 wins.
  server->TimeOut();
  WaitForState(GameState::PlayEndResult);
  EXPECT_EQ(Me().GetScore(0), 0);
  EXPECT_EQ(UserManager::RivalPlayer()->GetScore(0), 6);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Lose));
  WaitForResult();
}

TEST_F(VersusPhaseTest, ARematchFromTheResultPlaysTheSameStageAgainAfterCountingThePotUp) {
  server->offersRematch = true;
  TestTables::Edit<TableHeader_PvPStageInfo_New3>(kClassic, [](auto& stage) {
    stage.EntryFee = 20;
    stage.RentFee = 5;
  });
  // The pot is both players' stakes: 2 x (20 + 5) = 50. The labels checked after the rematch show
  // this 50 and the player's own 25.
  GlobalData::Instance().reward_chip = 50;  // as the stage select stores it
  Me().SetChip(1000);
  Play(GameMode::PvP_Match, kClassic);
  Shoot(10);
  WaitForResult();
  EXPECT_FALSE(Phase().IsEnterStatus());

  Tap("PanelVSResult/btnRematch");
  // The tap sends one request, and the message box appears on the player's side.
  EXPECT_EQ(server->Count(C2GSProtocol::ReMatchRequest), 1);
  EXPECT_TRUE(IsShown("PanelVSResult/objMessageBoxMe"));
  Run(2.2f);                                           // the count-up, which ends with the rematch clip
  EXPECT_EQ(TextOf("PanelVSResult/labelChip"), "50");  // a pot this small loses every frame's fraction
  EXPECT_EQ(TextOf("PanelVSResult/labelMyChip"), "25");
  WaitForPlay();
  // The count covers both matches, so 2 means that the rematch reported ready once more.
  EXPECT_EQ(server->Count(C2GSProtocol::ReadyToMatch), 2);
  WaitForState(GameState::WaitForShot);
  Shoot(kMiss);
  WaitForState(GameState::PlayEndResult);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(ResultType::Lose));
}

TEST_F(VersusPhaseTest, TheFirstBingoEntryAloneAsksForTheGuide) {
  server->holdsEntry = true;
  TestTables::SetConfig("BingoGuidePopUpOnOff", 0);
  // The key must be absent beforehand, otherwise the check at the end would prove nothing.
  ASSERT_FALSE(Preferences::HasKey("IngameBingoTutorial"));
  Enter(GameMode::PvP_Bingo, kBingo);
  ASSERT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::MatchEnterRequest) == 1; }));
  // The key is already stored when the entry request goes out, so a later entry no longer counts
  // as the first.
  EXPECT_EQ(Preferences::GetInt("IngameBingoTutorial"), 1);
}

TEST_F(VersusPhaseTest, TheMatchingScreenCountsTheStakesIntoTheWholePot) {
  server->rival.aiLevel = 1;
  // Both answers are held so that the screen can be checked and pictured while searching, after
  // the rival is found and at the start.
  server->holdsEntry = true;
  server->holdsStart = true;
  TestTables::Edit<TableHeader_PvPStageInfo_New3>(kClassic, [](auto& stage) {
    stage.EntryFee = 20;
    stage.RentFee = 5;
  });
  GlobalData::Instance().reward_chip = 50;  // as the stage select stores it
  Enter(GameMode::PvP_Match, kClassic);
  WaitFor("PanelVSMatching/objSearch");
  // While searching, each side shows its stake of 20 + 5 = 25, and the pot background shows the
  // sum.
  EXPECT_EQ(TextOf("PanelVSMatching/objMyNormalRoot"), "25");
  EXPECT_EQ(TextOf("labelRivalChipBackground"), "25");
  EXPECT_EQ(TextOf("labelChipBackground"), "50");
  Run(0.6f);
  TakePicture("VsMatchingSearch");
  server->SendEntry();

  ASSERT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::ReadyToMatch) == 1; }));
  // One second is enough for the count to finish: both stakes have dropped to 0 and the pot holds
  // the whole 50.
  Run(1);
  EXPECT_EQ(TextOf("labelChip"), "50");  // a pot this small loses every frame's fraction to the whole numbers
  EXPECT_EQ(TextOf("PanelVSMatching/objMyNormalRoot"), "0");
  EXPECT_EQ(TextOf("labelRivalChip"), "0");
  TakePicture("VsMatchingFound");
  server->SendStart();
  Run(0.5f);
  TakePicture("VsMatchingStart");
  WaitForPlay();
}

TEST_F(VersusPhaseTest, TheFieldWaitsForTheRivalFoundAnimationAndPlayForTheStartAnimation) {
  Enter(GameMode::PvP_Match, kClassic);
  ASSERT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::MatchEnterRequest) == 1; }));
  // At 1.5 s the first clip is still running. At 3 s the field has loaded, but the second clip
  // runs until about 3.4 s, so play is seen only at 4 s.
  Run(1.5f);  // "VsMatchingOutro1" lasts 2 s; only then does the field load
  EXPECT_EQ(server->Count(C2GSProtocol::ReadyToMatch), 0);
  Run(1.5f);  // the start comes at once, and "VsMatchingOutro2" lasts 1.4 s
  EXPECT_EQ(server->Count(C2GSProtocol::ReadyToMatch), 1);
  EXPECT_FALSE(PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::Play));
  Run(1);
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::Play));
}

}  // namespace
