/*
 * Tests what the text field of the account deletion popup accepts: the word that deletes the
 * account, and commands that change the purse or the stage grades. Each test signs in to a test
 * account server, types a text, presses OK and compares the server's account with the game's local
 * data. The failure test makes the server refuse and checks that local data survives.
 */
#include "services/options/PanelPopupDeleteAccount.h"

#include <string>

#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/TextInput.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/game/GameDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

constexpr std::int64_t kChips = 1000;
constexpr std::int64_t kCash = 50;

class PanelPopupDeleteAccountTest : public GameDriver {
 protected:
  void SetUp() override {
    // Step and purse must be on the server before the sign-in, so that the player starts with
    // them.
    server.SetTutorialStep(1);
    server.SetPurse(kChips, kCash);
    StartSignedIn();
    WaitFor("PanelSingleSelect");
  }

  PanelPopupDeleteAccount& Open() {
    auto& popup = Panel<PanelPopupDeleteAccount>("PanelPopupDeleteAccount");
    UIPopupPanelManager::PlayPopup(&popup);
    Run(1);
    return popup;
  }

  // Replaces the whole field and does not append to it, so one popup can be given several texts in
  // turn.
  void Type(std::string_view text) {
    Shown("objInput").GetComponent<TextInput>()->SetValue(text);
    Tap("PanelPopupDeleteAccount/btnOk");
    Run(1);
  }

  static std::vector<int> Grades() { return GlobalData::Instance().GetSagaDataInLocal()->Grades(); }
  static void SetGrades(const std::vector<int>& grades) {
    // Works on a copy of the record and saves it back, so the other saga fields stay as they were.
    JSONSaga record = *GlobalData::Instance().GetSagaDataInLocal();
    record.SetGrades(grades);
    GlobalData::Instance().SaveSagaDataInLocal(record);
  }

  TestAccountServer server;
};

TEST_F(PanelPopupDeleteAccountTest, PurseCommandsAddWhatFitsAndNothingElse) {
  // A command without a number, or with a word in its place, changes nothing. Capitals are
  // accepted, and a negative amount takes away. The largest 64-bit number cannot be added to 1000.
  // Cash 50 - 51 would be -1 and is refused whole, while 50 - 50 = 0 is allowed.
  const struct {
    const char* text;
    std::int64_t chips, cash;
  } cases[] = {
      {"chip 500", kChips + 500, kCash}, {"chip", kChips, kCash},
      {"chip lots", kChips, kCash},      {"Chip -200", kChips - 200, kCash},
      {"cash 7", kChips, kCash + 7},     {"chip 9223372036854775807", kChips, kCash},  // would overflow
      {"cash -51", kChips, kCash},                                                     // would fall below zero
      {"cash -50", kChips, 0},
  };
  for (const auto& [text, chips, cash] : cases) {
    // Server and local player both go back to 1000 and 50, so no row builds on the result of the
    // one before.
    server.SetPurse(kChips, kCash);
    UserManager::LocalPlayer()->SetChip(kChips);
    UserManager::LocalPlayer()->SetCash(kCash);
    Open();
    Type(text);
    // A command leaves the popup open, unlike a deletion.
    EXPECT_TRUE(IsShown("PanelPopupDeleteAccount")) << text;
    EXPECT_EQ(server.Account().Chip, chips) << text;
    EXPECT_EQ(server.Account().Cash, cash) << text;
    EXPECT_EQ(UserManager::LocalPlayer()->Chip(), chips) << text;
  }
}

TEST_F(PanelPopupDeleteAccountTest, TheClearCommandGivesTheFirstStagesGold) {
  // All rows start from 1,1,2,0,0,2,0,1,0,0. "clear 5" sets the first five grades to 3 and leaves
  // 2,0,1,0,0 behind them. "clear 0" still sets the first stage, and "clear" without a number sets
  // none. In "clear 2 chip" the last word is ignored, so two grades change and the chips do not.
  const struct {
    const char* text;
    std::vector<int> after;
  } cases[] = {
      {"clear 5", {3, 3, 3, 3, 3, 2, 0, 1, 0, 0}},
      {"clear 0", {3, 1, 2, 0, 0, 2, 0, 1, 0, 0}},
      {"clear 2 chip", {3, 3, 2, 0, 0, 2, 0, 1, 0, 0}},
      {"clear", {1, 1, 2, 0, 0, 2, 0, 1, 0, 0}},
  };
  for (const auto& [text, after] : cases) {
    SetGrades({1, 1, 2, 0, 0, 2, 0, 1, 0, 0});
    Open();
    Type(text);
    EXPECT_EQ(Grades(), after) << text;
    EXPECT_EQ(server.Account().Chip, kChips) << text;
  }
}

TEST_F(PanelPopupDeleteAccountTest, OnlyTheWordDeleteDeletes) {
  Open();
  // A leading space makes it a different text, so nothing is deleted. Capitals, tried next, do
  // count.
  Type(" delete");
  EXPECT_TRUE(IsShown("PanelPopupDeleteAccount"));
  Type("DELETE");
  WaitFor("PanelPopupDeleteComplete");
  EXPECT_FALSE(IsShown("PanelPopupDeleteAccount"));
  EXPECT_FALSE(Preferences::HasKey("SagaData"));
  Tap("PanelPopupDeleteComplete/btnOk");
  // With the account gone, confirming the last popup ends the game.
  EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(PanelPopupDeleteAccountTest, AFailedDeletionKeepsEverything) {
  Open();
  // Set only now, because the sign-in in SetUp needs a server that answers.
  server.Fail(0, TestAccountServer::Fault::Status500);
  Type("delete");
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleNoneMessage"), "Failed to delete");
  EXPECT_TRUE(Preferences::HasKey("SagaData"));
  // The popup closes even though the deletion failed, so another try means opening it again.
  EXPECT_FALSE(IsShown("PanelPopupDeleteAccount"));
}

}  // namespace
