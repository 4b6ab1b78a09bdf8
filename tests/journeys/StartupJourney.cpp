/*
 * Starts the game from launch under different conditions and checks where the player ends up: in
 * the main scene, signed in or offline, or before a message that says what went wrong. Conditions
 * such as a server fault, a game mode or a changed resource are set before Launch, and the tests
 * then follow the title by waiting for its panels.
 */
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/archives/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "shell/startup/InitScene.h"
#include "shell/startup/TitleScript.h"
#include "support/game/GameDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

using CommonDefines::GameMode;
using Fault = TestAccountServer::Fault;

class StartupJourney : public GameDriver {
 protected:
  InitScene& Machine() { return *Ref(Scenes::FindComponent<InitScene>()); }

  // Looks at four kinds of equipment on the local player, so it belongs after WaitForMainScene.
  void ExpectDefaultEquipment() {
    for (const auto kind : {Enum_EquipType::Bow, Enum_EquipType::Arrow, Enum_EquipType::Crosshair, Enum_EquipType::Arm}) {
      EXPECT_TRUE(UserManager::LocalPlayer()->GetEquipGameItem(kind)) << EnumName(kind);
    }
  }
};

TEST_F(StartupJourney, WithoutAnAccountTheTitleOffersOfflinePlay) {
  Launch();
  AcceptTerms();
  WaitFor("btnGoogleLogin");
  Run(1);
  TakePicture("TitleButtons");
  Tap("btnGoogleLogin");
  EXPECT_FALSE(IsShown("btnOffline"));
  WaitFor("btnOffline");
  Tap("btnOffline");
  WaitForMainScene();
  EXPECT_EQ(GlobalData::Instance().game_mode2, GameMode::Offline);
  ExpectDefaultEquipment();
}

TEST_F(StartupJourney, AKnownPlayerSkipsTheTerms) {
  TestAccountServer server;
  StartSignedIn();
  Restart();
  Launch();
  WaitForMainScene();
  EXPECT_EQ(GlobalData::Instance().game_mode2, GameMode::None);
}

TEST_F(StartupJourney, AFailedLoginOrFirstBindingOffersOfflinePlay) {
  AllowError("");
  TestAccountServer server;
  // Each round fails one request by its index, 0 and then 1, and both must lead to the same
  // offline offer. The restart gives the second round a fresh launch.
  for (const size_t request : {0, 1}) {
    Restart();
    server.Fail(request, Fault::Status500);
    Launch();
    AcceptTerms();
    WaitFor("PanelPopupOfflineMode");
    Tap("PanelPopupOfflineMode/btnOffline");
    WaitForMainScene();
    EXPECT_EQ(GlobalData::Instance().game_mode2, GameMode::Offline);
  }
}

TEST_F(StartupJourney, OfflineFromTheSocketRoadStillEquipsThePlayer) {
  // This sets game_mode, not the game_mode2 that other tests read at the end.
  GlobalData::Instance().game_mode = GameMode::Offline;
  Launch();
  WaitForMainScene();
  ExpectDefaultEquipment();
}

TEST_F(StartupJourney, MissingShippedContentIsReported) {
  AllowError("");
  Resources::Add("attached.txt", "");
  Launch();
  WaitFor("PanelPopupNetMsg");
  EXPECT_EQ(TextOf("labelTitleMessage"), "Can't Load Local Resources");
}

TEST_F(StartupJourney, TheServerListRefusesABadPortAndTheBarShowsTheTrueProgress) {
  ExpectError("Direct Connect Error ");
  Launch();
  WaitFor("PanelPopupTerms");
  Machine().SetConnectState(false);
  WaitFor("PopupServerSelect");
  Run(1);
  // The first line has no port, the second is one above the highest port, 65535, and the third is
  // not a number. Each must log its own error, hence the count of 3.
  for (const char* line : {"10.0.0.1", "10.0.0.1,65536", "10.0.0.1,x"}) InitScene::OnServerSelected(line);
  EXPECT_EQ(CountLogged("Direct Connect Error "), 3);

  Panel<TitleScript>("Title").UpdateDownloadState(VersionManager::VersionType::Asset, 0.5f);
  EXPECT_EQ(Shown("objProgress/bar").GetComponent<Sprite>()->FillAmount(), 0.5f);
}

}  // namespace
