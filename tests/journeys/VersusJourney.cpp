#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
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
  void SetUp() override {
    SignInAndReachLobby();
    OfferStages();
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
  TestTables::Edit<TableHeader_PvPStageInfo_New3>(kClassic, [](auto& stage) {
    stage.EntryFee = 100;
    stage.RentFee = 25;
  });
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

TEST_F(VersusJourney, BackFromTheResultReturnsToTheStagesOfTheSameRule) {
  server->rival.aiLevel = 1;
  ChooseStage("btnClassicPlay", kClassic);
  PlayChosen(GameMode::PvP_Match);
  Shoot(10);
  WaitForPayout();
  Tap("PanelVSResult/btnBack");
  WaitForPhase(Phase::PvPSelect);
  WaitFor("PanelPVPStageSelect");
}

}  // namespace
