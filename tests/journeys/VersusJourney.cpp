/*
 * Plays whole matches from the lobby to the result panel against a scripted server. A test first
 * writes the rival's points, level and offers into the server, then chooses a stage, plays, and
 * shoots its own side. WaitForPayout hands over the result panel, whose labels and buttons are
 * compared with the script. Counts of the requests that reached the server show what the client
 * sent, or that it sent nothing.
 */
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableEnums.h"
#include "engine/render/Graphics.h"
#include "lobby/versus/PanelVSResult.h"
#include "lobby/versus/UIObjectPvPStageItem.h"
#include "lobby/versus/VersusLobbyDriver.h"
#include "online/session/SessionManager.h"
#include "play/match/InGameManager.h"
#include "play/phases/PhaseManager.h"
#include "shell/ui/PopupUI.h"
#include "support/core/TestTables.h"
#include "support/engine/Sheets.h"

namespace {

using CommonDefines::GameMode;
using CommonDefines::Phase;
using CommonDefines::ResultType;

using VersusJourney = VersusLobbyDriver;

constexpr int kWindBreak = 2001;

TEST_F(VersusJourney, TheSocketLoginReachesTheLobbyWithTheServersProfile) {
  EXPECT_EQ(Me().SessionID, VersusServer::kPlayerId);
  EXPECT_EQ(Me().Level, server->level);
  EXPECT_TRUE(SessionManager::Instance().IsConnected());
  WaitFor("PanelModeSelect/btnClassicPlay");
  EXPECT_EQ(TextOf("ItemBarMain/labelName"), server->nickName) << "the name stored with the account, not the id";
  TakePicture("PanelModeSelect");
}

// Both sides score 9 in the first set, so the match goes to a shoot-off, where the player's 10
// beats the rival's miss. With fees of 100 and 25 the pot reads 250, which is 2 x (100 + 25); less
// two rents of 25 it leaves the winner 200.
TEST_F(VersusJourney, AClassicMatchWonInAShootoffPaysThePotAndRaisesTheLevel) {
  server->rival.aiLevel = 1;
  server->rivalPoints = {9, kMiss};
  server->levelAfterMatch = server->level + 1;
  SetFees(kClassic, 100, 25);
  // The item has to be owned before the match, as btnItem1 spends it during the first shot.
  Me().AddItem(kWindBreak, 2);
  ChooseStage("btnClassicPlay", kClassic);
  PlayChosen(GameMode::PvP_Match);
  EXPECT_EQ(server->StageId(), kClassic);

  Tap("InGamePvPSet/btnItem1");
  EXPECT_TRUE(RunUntil([] { return Me().WindBreak(); })) << "the wind breaker works for this shot";
  EXPECT_FALSE(IsShown("InGamePvPSet/btnItem1"));
  Shoot(9);
  // The set count is awaited first, so that the WaitForShot after it belongs to the shoot-off and
  // not to the shot just made.
  ASSERT_TRUE(RunUntil([] { return Match().GetRoundInfo().set_count == 1; }));
  WaitForState(GameState::WaitForShot);
  Shoot(10);  // the shoot-off
  PanelVSResult& result = WaitForPayout("PanelVSResultWon");
  EXPECT_EQ(result.ResultType(), ResultType::Win);
  EXPECT_EQ(TextOf("PanelVSResult/labelChipBackground"), "250");
  EXPECT_EQ(TextOf("PanelVSResult/labelRentalFee"), "-50");
  EXPECT_EQ(TextOf("PanelVSResult/labelMyChip"), "200");  // the pot, less both rents
  EXPECT_EQ(TextOf("PanelVSResult/labelRivalChip"), "0");
  EXPECT_EQ(TextOf("PanelVSResult/labelChip"), "");
  WaitFor("PanelPopupLevelupUnlock");
}

// A match draws from the hud, versus and controls sheets alone, never from those of the saga's stages (the medals) or
// of the menus, which would put several MB more beside the smoothed frame.
TEST_F(VersusJourney, AClassicMatchDrawsOnlyTheSheetsOfItsOwnInterface) {
  server->rival.aiLevel = 1;
  server->rivalPoints = {9};
  drawsFrames = true;
  ChooseStage("btnClassicPlay", kClassic);
  PlayChosen(GameMode::PvP_Match);
  WaitForState(GameState::WaitForShot);
  Run(1);
  // An allowance of 2 MB, or 2,097,152 bytes, on top of the match's own sheets.
  constexpr size_t kGlyphsAndSmallPictures = size_t{2} << 20;
  const size_t ownSheets = SheetBytes("HudScopeRing") + SheetBytes("VsCardBlue") + SheetBytes("HudButton");
  for (const std::string_view other : {"HudMedalGold", "IconChip", "IconChipBig", "SagaTarget"}) {
    // Each foreign sheet has to be larger than the allowance; a smaller one could be loaded and
    // still fit under the limit below.
    ASSERT_GT(SheetBytes(other), kGlyphsAndSmallPictures) << other;
  }
  EXPECT_LE(Graphics::PictureBytes(), ownSheets + kGlyphsAndSmallPictures);
  // The upper limit alone would also hold if nothing were drawn, so at least half of the own
  // sheets must be there.
  EXPECT_GT(Graphics::PictureBytes(), ownSheets / 2) << "the match's interface is drawn";
}

TEST_F(VersusJourney, AShootoffThatBothMissSplitsThePotAndBackLeadsToTheStages) {
  server->rivalPoints = {9, kMiss};  // a person, whose shots the server relays
  SetFees(kClassic, 100, 25);
  ChooseStage("btnClassicPlay", kClassic);
  PlayChosen(GameMode::PvP_Match);
  Shoot(9);
  ASSERT_TRUE(RunUntil([] { return Match().GetRoundInfo().set_count == 1; }));
  WaitForState(GameState::WaitForShot);
  Shoot(kMiss);

  PanelVSResult& result = WaitForPayout("PanelVSResultDrawn");
  EXPECT_EQ(result.ResultType(), ResultType::Draw);
  // Half of 250 is 125, and less the rent of 25 that leaves 100 for each side.
  EXPECT_EQ(TextOf("PanelVSResult/labelMyChip"), "100");  // half the pot, less the rent
  EXPECT_EQ(TextOf("PanelVSResult/labelRivalChip"), "100");
  Tap("PanelVSResult/btnBack");
  WaitForPhase(Phase::PvPSelect);
  WaitFor("PanelPVPStageSelect");
}

TEST_F(VersusJourney, ARushAgainstAPersonRunsOnTheServersClockAndARematchPlaysItAgain) {
  server->rivalPause = 5;
  server->offersRematch = true;
  ChooseStage("btnRush", kRush);
  PlayChosen(GameMode::PvP_ShootingRace);
  Shoot(9);
  WaitForState(GameState::WaitForShot);
  Shoot(10);
  // The limit of 30 seconds leaves room beyond the set's own clock, as no further shot is made to
  // end it.
  WaitForState(GameState::PlayEndResult, 30);  // the set's twelve seconds end it
  PanelVSResult& result = WaitForPayout();
  EXPECT_EQ(result.ResultType(), ResultType::Win);

  CloseOffer();
  // An unknown number from the rival must be ignored, so the balloon is checked for absence before
  // a valid emoticon is sent.
  server->RivalEmoticon(99);  // no such emoticon
  Run(0.2f);
  EXPECT_FALSE(IsShown("PanelVSResult/balloonRival"));
  server->RivalEmoticon(static_cast<int>(Enum_Emoticon::Praise));
  Tap("PanelVSResult/emoticons/btnActivate");
  Tap("PanelVSResult/emoticons/icon0");
  Run(0.3f);
  EXPECT_TRUE(IsShown("PanelVSResult/balloonRival"));
  EXPECT_TRUE(IsShown("PanelVSResult/balloonMe"));
  EXPECT_GE(server->Count(C2GSProtocol::RelayRequest), 1);
  TakePicture("VersusResultEmoticons");
  // The rival asks first, so the tap on btnRematch accepts, and exactly one request goes out.
  server->RivalAsksRematch();
  Run(0.2f);
  EXPECT_TRUE(IsShown("PanelVSResult/objMessageBoxOther"));
  Tap("PanelVSResult/btnRematch");
  EXPECT_EQ(server->Count(C2GSProtocol::ReMatchRequest), 1);
  WaitForPlay();
  EXPECT_FALSE(IsShown("PanelVSResult"));
  WaitForState(GameState::WaitForShot);
  // One ReadyToMatch for the first match and one for the rematch: the second match goes through
  // the same handshake.
  EXPECT_EQ(server->Count(C2GSProtocol::ReadyToMatch), 2);
}

TEST_F(VersusJourney, ARandomFieldLostOnATimeOutOffersANewRivalWhenTheComputerDeclines) {
  server->rival.aiLevel = 1;
  // Two tens make 20 for the computer, out of reach for the player's 9 and an arrow that is never
  // shot.
  server->rivalPoints = {10, 10};
  ChooseStage("btnClassicPlay", kRandom);
  PlayChosen(GameMode::PvP_Match);
  EXPECT_EQ(server->StageId(), kRandom);
  Shoot(9);
  WaitForState(GameState::WaitForShot);
  ASSERT_TRUE(RunUntil([] { return IsMyTurn(); }, 30));  // after the computer's two arrows
  WaitForState(GameState::WaitForShot);
  Run(3);
  server->TimeOut();  // the last arrow is lost to the clock
  PanelVSResult& result = WaitForPayout("PanelVSResultLost");
  EXPECT_EQ(result.ResultType(), ResultType::Lose);

  Tap("PanelVSResult/btnRematch");  // the computer only ever lets the player ask
  EXPECT_TRUE(IsShown("PanelVSResult/objMessageBoxMe"));
  // The question to a computer rival is settled without the server, so no rematch request may be
  // counted.
  EXPECT_EQ(server->Count(C2GSProtocol::ReMatchRequest), 0);
  WaitFor("PanelVSResult/btnSearch", 6);
  CloseOffer();
  Tap("PanelVSResult/btnSearch");
  // The first MatchEnterRequest led to the match just played; the second comes from the new
  // search.
  EXPECT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::MatchEnterRequest) == 2; }));
  WaitFor("PanelVSMatching");
}

TEST_F(VersusJourney, ARandomRushWhoseRivalLeavesIsWonAndLeftAtOnce) {
  server->presetId = 2;
  ChooseStage("btnRush", kRandomRush);
  PlayChosen(GameMode::PvP_ShootingRace);
  server->RivalLeaves();
  PanelVSResult& result = WaitForPayout();
  EXPECT_EQ(result.ResultType(), ResultType::Win);
  // With the rival gone there is nobody to ask for a rematch, so only the search for a new one is
  // offered.
  EXPECT_TRUE(IsShown("PanelVSResult/btnSearch"));
  EXPECT_FALSE(IsShown("PanelVSResult/btnRematch"));
  Tap("PanelVSResult/btnBack");
  WaitForPhase(Phase::PvPSelect);
  // Going back after the rival has left must not send a leave of its own.
  EXPECT_EQ(server->Count(C2GSProtocol::MatchLeave), 0);
}

TEST_F(VersusJourney, ABingoWonOnThreeLinesPaysItsPot) {
  server->rival.aiLevel = 1;
  // The rival's cells all hold 9, a number that neither side shoots, so the rival cannot complete
  // a line.
  server->rivalBoard.assign(16, 9);
  server->rivalPoints = {2, 4, 6, 8};
  // In rows of four the board reads 1 2 3 4, 5 6 7 8, and the same again. The player shoots 1, 3
  // and 5, with the rival's 2 and 4 in between: 1 to 4 fill two rows, and 5 completes the first
  // column as the third line.
  board = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};
  AllowError("An analytics event needs a category and an action");  // bingo has no end event of its own
  ChooseStage("btnBingo", kBingo);
  WaitFor("PanelPopupBingoInfo");  // the rules, before the first bingo
  ReadTheBingoRules();
  PlayChosen(GameMode::PvP_Bingo);
  for (const int number : {1, 3, 5}) {
    // The rival shoots between the player's arrows, so each turn has to be awaited before the next
    // number.
    ASSERT_TRUE(RunUntil([] { return IsMyTurn(); })) << number;
    Shoot(number);
  }
  PanelVSResult& result = WaitForPayout();
  EXPECT_EQ(result.ResultType(), ResultType::Win);
}

}  // namespace
