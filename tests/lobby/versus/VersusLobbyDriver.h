#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableEnums.h"
#include "lobby/versus/PanelVSResult.h"
#include "lobby/versus/UIObjectPvPStageItem.h"
#include "shell/ui/PopupUI.h"
#include "support/core/TestTables.h"
#include "support/game/VersusDriver.h"

// Signed in and in the lobby, with a stage of every versus rule on offer and the rules that the server's level opens.
class VersusLobbyDriver : public VersusDriver {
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
  void PlayChosen(CommonDefines::GameMode mode) {
    EXPECT_EQ(GlobalData::Instance().game_mode, mode);
    // The bingo HUD chooses the first board that the server offers, and starts when the rival's arrives.
    if (mode == CommonDefines::GameMode::PvP_Bingo) server->ServeBingoBoards(board);
    Step();
    if (IsShown("PanelPopupBingoInfo")) ReadTheBingoRules();
    WaitForPlay();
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
};
