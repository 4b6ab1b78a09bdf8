#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableEnums.h"
#include "lobby/versus/PanelVSResult.h"
#include "lobby/versus/UIObjectPvPStageItem.h"
#include "online/session/SessionManager.h"
#include "play/match/InGameManager.h"
#include "play/phases/PhaseManager.h"
#include "shell/ui/PopupUI.h"
#include "support/core/TestTables.h"
#include "support/game/VersusDriver.h"

namespace {

using CommonDefines::GameMode;
using CommonDefines::Phase;
using CommonDefines::ResultType;

class VersusJourney : public VersusDriver {
 protected:
  static constexpr int kRandomRush = kRandom + 1;

  void SetUp() override {
    SignInAndReachLobby();
    OfferStages();
    OfferEventStages();
    // The shipped tables keep rush and bingo out of reach; this server's level opens them.
    TestTables::Set({TableHeader_ModeUnlockLevel_New2{.ID = 1, .GameMode = Enum_GameMode_Type::Rush, .LV = 10},
                     TableHeader_ModeUnlockLevel_New2{.ID = 2, .GameMode = Enum_GameMode_Type::Bingo, .LV = 20}});
  }

  // The carousels list event stages from their own tables, each under its open window.
  static void OfferEventStages() {
    TestTables::Set({TableHeader_RandomStageData{.ID = kRandom,
                                                 .GroupID = 1,
                                                 .DisplayOrder = 1,
                                                 .LabelDisplayName = "StageSelect_RandomField",
                                                 .HistoryType = Enum_PlayHistoryType::ScoreCount},
                     TableHeader_RandomStageData{.ID = kRandomRush,
                                                 .GroupID = 2,
                                                 .DisplayOrder = 2,
                                                 .LabelDisplayName = "StageSelect_RandomField",
                                                 .HistoryType = Enum_PlayHistoryType::Rush}});
    TestTables::Set({TableHeader_BingoStageData{.ID = kBingo,
                                                .GroupID = 1,
                                                .DisplayOrder = 1,
                                                .LabelDisplayName = "StageSelect_BingoEvent",
                                                .HistoryType = Enum_PlayHistoryType::Bingo}});
  }

  static void SetFees(int stage, int entry, int rent) {
    TestTables::Edit<TableHeader_PvPStageInfo_New3>(stage, [&](auto& row) {
      row.EntryFee = entry;
      row.RentFee = rent;
    });
  }

  // The lobby's button for the rule, then the stage's card in the middle of the carousel. Until the player has played
  // a first match only the tutorial's stage starts, so that is the one the tables name.
  void ChooseStage(std::string_view modeButton, int stage) {
    TestTables::SetConfig("TutorialPvPID", stage);
    WaitFor("PanelModeSelect");
    Tap(Format("PanelModeSelect/{0}", modeButton));
    WaitFor("PanelPVPStageSelect");
    TakePicture("PanelPVPStageSelect");
    Tap(CentredCard());
  }

  // The slot that shows the chosen card, once the carousel has come to rest.
  std::string CentredCard() {
    std::string path;
    const bool found = RunUntil([&] {
      for (SceneObject* slot : Shown("PanelPVPStageSelect/wrapContent").Children()) {
        const auto* card = slot->GetComponent<UIObjectPvPStageItem>();
        if (slot->IsActiveSelf() && card && card->IsSelected()) path = "PanelPVPStageSelect/wrapContent/" + slot->name;
      }
      return !path.empty();
    });
    if (!found) throw std::runtime_error("No card in the middle of the carousel");
    return path;
  }

  // From the tap on the card into the match, up to the first arrow.
  void PlayChosen(GameMode mode) {
    EXPECT_EQ(GlobalData::Instance().game_mode, mode);
    WaitForPlay();
    if (mode == GameMode::PvP_Bingo) {
      // The board choice belongs to the bingo HUD, which does not exist yet.
      Me().AddBingoData(board);
      UserManager::RivalPlayer()->AddBingoData(server->rivalBoard);
      WaitForState(GameState::RoundStart);
      Match().PlayGameBingo();
    }
    WaitForState(GameState::WaitForShot);
  }

  // The result screen, once its pot has gone where it goes.
  PanelVSResult& WaitForPayout() {
    WaitForResult();
    WaitFor("PanelVSResult");
    Run(2.1f);  // before the level-up, which would hide it
    TakePicture("PanelVSResult");
    return *PopupUI::Instance().GetPanel<PanelVSResult>("PanelVSResult");
  }

  static std::int64_t Chips() { return Me().Chip(); }
};

TEST_F(VersusJourney, TheSocketLoginReachesTheLobbyWithTheServersProfile) {
  EXPECT_EQ(Me().SessionID, VersusServer::kPlayerId);
  EXPECT_EQ(Me().Level, server->level);
  EXPECT_TRUE(SessionManager::Instance().IsConnected());
  WaitFor("PanelModeSelect/btnClassicPlay");
  TakePicture("PanelModeSelect");
}

TEST_F(VersusJourney, AClassicMatchWonInAShootoffPaysThePotAndRaisesTheLevel) {
  server->rival.aiLevel = 1;
  server->rivalPoints = {9, kMiss};
  server->levelAfterMatch = server->level + 1;
  SetFees(kClassic, 100, 25);
  ChooseStage("btnClassicPlay", kClassic);
  PlayChosen(GameMode::PvP_Match);
  EXPECT_EQ(server->StageId(), kClassic);

  Shoot(9);
  ASSERT_TRUE(RunUntil([] { return Match().GetRoundInfo().set_count == 1; }));
  WaitForState(GameState::WaitForShot);
  Shoot(10);  // the shoot-off
  PanelVSResult& result = WaitForPayout();
  EXPECT_EQ(result.ResultType(), ResultType::Win);
  EXPECT_EQ(TextOf("PanelVSResult/labelChipBackground"), "250");
  EXPECT_EQ(TextOf("PanelVSResult/labelRentalFee"), "-50");
  EXPECT_EQ(TextOf("PanelVSResult/labelMyChip"), "200");  // the pot, less both rents
  EXPECT_EQ(TextOf("PanelVSResult/labelRivalChip"), "0");
  EXPECT_EQ(TextOf("PanelVSResult/labelChip"), "");
  WaitFor("PanelPopupLevelupUnlock");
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

  PanelVSResult& result = WaitForPayout();
  EXPECT_EQ(result.ResultType(), ResultType::Draw);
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
  WaitForState(GameState::PlayEndResult, 30);  // the set's twelve seconds end it
  PanelVSResult& result = WaitForPayout();
  EXPECT_EQ(result.ResultType(), ResultType::Win);

  server->RivalEmoticon(static_cast<int>(Enum_Emoticon::Praise));
  server->RivalEmoticon(99);  // no such emoticon
  server->RivalAsksRematch();
  Run(0.2f);
  EXPECT_TRUE(IsShown("PanelVSResult/objMessageBoxOther"));
  Tap("PanelVSResult/btnRematch");
  EXPECT_EQ(server->Count(C2GSProtocol::ReMatchRequest), 1);
  WaitForPlay();
  EXPECT_FALSE(IsShown("PanelVSResult"));
  WaitForState(GameState::WaitForShot);
  EXPECT_EQ(server->Count(C2GSProtocol::ReadyToMatch), 2);
}

TEST_F(VersusJourney, ARandomFieldLostOnATimeOutOffersANewRivalWhenTheComputerDeclines) {
  server->rival.aiLevel = 1;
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
  PanelVSResult& result = WaitForPayout();
  EXPECT_EQ(result.ResultType(), ResultType::Lose);

  Tap("PanelVSResult/btnRematch");  // the computer only ever lets the player ask
  EXPECT_TRUE(IsShown("PanelVSResult/objMessageBoxMe"));
  EXPECT_EQ(server->Count(C2GSProtocol::ReMatchRequest), 0);
  WaitFor("PanelVSResult/btnSearch", 6);
  Tap("PanelVSResult/btnSearch");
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
  EXPECT_TRUE(IsShown("PanelVSResult/btnSearch"));
  EXPECT_FALSE(IsShown("PanelVSResult/btnRematch"));
  Tap("PanelVSResult/btnBack");
  WaitForPhase(Phase::PvPSelect);
  EXPECT_EQ(server->Count(C2GSProtocol::MatchLeave), 0);
}

TEST_F(VersusJourney, ABingoWonOnThreeLinesPaysItsPot) {
  server->rival.aiLevel = 1;
  server->rivalBoard.assign(16, 9);
  server->rivalPoints = {2, 4, 6, 8};
  board = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};
  AllowError("An analytics event needs a category and an action");  // bingo has no end event of its own
  ChooseStage("btnBingo", kBingo);
  PlayChosen(GameMode::PvP_Bingo);
  for (const int number : {1, 3, 5}) {
    ASSERT_TRUE(RunUntil([] { return IsMyTurn(); })) << number;
    Shoot(number);
  }
  PanelVSResult& result = WaitForPayout();
  EXPECT_EQ(result.ResultType(), ResultType::Win);
}

}  // namespace
