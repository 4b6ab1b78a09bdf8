/*
 * Launches the start scene and follows its roads to the main scene: sign-in, offline play, the
 * store and the socket login. Server faults, shipped resources and settings are put in place
 * before the step that reads them. Some tests wait for the terms and then call SetState to jump to
 * a later state, which skips the steps between. Progress is read from panels, log lines and the
 * messages a scripted peer receives.
 */
#include "shell/startup/InitScene.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/Preferences.h"
#include "base/Settings.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/LoginRecords.h"
#include "core/tables/CellText.h"
#include "core/tables/StoreRows.h"
#include "engine/archives/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "shell/startup/TitleScript.h"
#include "shell/startup/UrlData.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"
#include "support/game/TestAccountServer.h"

using CommonDefines::GameMode;
using testing::ElementsAre;

namespace {

class InitSceneTest : public GameDriver {
 protected:
  // The bow, arrow, scope and arm that every player starts with.
  static std::vector<int> Kit() {
    // Sorted, so the order of the equipment slots does not matter to the comparison.
    std::vector<int> ids = UserManager::LocalPlayer()->GetEquipGameItemIds();
    std::ranges::sort(ids);
    return ids;
  }

  static GameMode Choice() { return GlobalData::Instance().game_mode2; }

  void GoOfflineFrom(std::string_view panel) {
    Tap(std::string(panel) + "/btnOffline");
    WaitForMainScene();
  }
};

TEST_F(InitSceneTest, AFailedSignInOffersItAgainOrOfflinePlayWithTheDefaultKit) {
  Launch();
  // Starts the first sign-in, which fails and brings up the two choices.
  AcceptTerms();
  WaitFor("Title/btnOffline");
  EXPECT_TRUE(IsShown("Title/btnGoogleLogin"));
  EXPECT_FALSE(IsShown("Title/objWait"));

  Tap("Title/btnGoogleLogin");
  // The wait sign replaces the buttons right after the tap, so a second tap cannot start another
  // try.
  EXPECT_TRUE(IsShown("Title/objWait"));
  EXPECT_FALSE(IsShown("Title/btnOffline"));
  WaitFor("Title/btnOffline");
  // One call after the terms and one from the button.
  EXPECT_EQ(CountLogged("Calling SignIn"), 2);

  GoOfflineFrom("Title");
  EXPECT_EQ(Choice(), GameMode::Offline);
  EXPECT_THAT(Kit(), ElementsAre(1, 501, 1001, 1501));
}

TEST_F(InitSceneTest, OfflineChosenBeforeTheStartSkipsSignInAndStillEquipsTheKit) {
  Launch();
  // Set after the launch but before the scene has run on to the sign-in.
  GlobalData::Instance().game_mode = GameMode::Offline;  // as the title's restart into offline play leaves it
  WaitForMainScene();
  EXPECT_EQ(CountLogged("Calling SignIn"), 0);
  EXPECT_EQ(CountLogged("Try Send ChangeDevice"), 0);
  EXPECT_THAT(Kit(), ElementsAre(1, 501, 1001, 1501));
}

// A new account is logged in, given the default kit, then bound to this device: the first and the third request.
constexpr size_t kLogin = 0;
constexpr size_t kFirstBinding = 2;

class FailedAccountStep : public InitSceneTest, public testing::WithParamInterface<size_t> {
 protected:
  TestAccountServer server;
};

TEST_P(FailedAccountStep, OffersOfflinePlay) {
  Launch();
  // Must be set before the terms are accepted, as that sets off the requests.
  server.Fail(GetParam(), TestAccountServer::Fault::Refused);
  AcceptTerms();
  WaitFor("PanelPopupOfflineMode/btnOffline");
  // A refused login ends the road before a binding is tried, so the binding's failure line appears
  // in the other case alone.
  EXPECT_EQ(CountLogged("DeviceID 실패"), GetParam() == kLogin ? 0 : 1);
  GoOfflineFrom("PanelPopupOfflineMode");
  EXPECT_EQ(Choice(), GameMode::Offline);
}

INSTANTIATE_TEST_SUITE_P(, FailedAccountStep, testing::Values(kLogin, kFirstBinding),
                         [](const auto& step) { return step.param == kLogin ? "Login" : "FirstBinding"; });

TEST_F(InitSceneTest, WithoutTheShippedVersionsTheStartStopsWithAnError) {
  ExpectError("Not Exist Version data!");
  // Takes the place of the shipped version text and has to be there before the launch reads it.
  Resources::Add("attached.txt", "");
  Launch();
  WaitFor("PanelPopupNetMsg");
  EXPECT_EQ(TextOf("PanelPopupNetMsg/labelTitleMessage"), "Can't Load Local Resources");
  EXPECT_EQ(CountLogged("Calling SignIn"), 0);
}

TEST_F(InitSceneTest, TheStoreRoadEndsAtOnceWhenNoProductIsSold) {
  Launch();
  WaitFor("PanelPopupTerms");
  auto rows = TableManager::GetRows<TableHeader_Store_New4>();
  std::vector<RowPtr<TableHeader_Store_New4>> free(rows.begin(), rows.end());
  // Keeps the rows without a product id, so nothing is left to ask the store for and the road must
  // end without an answer from it.
  std::erase_if(free, [](const auto& row) { return !CommonDefines::IsEmptyString(row->ProductID); });
  TestTables::Set(free);

  Scenes::FindComponent<InitScene>()->SetState(InitScene::State::CheckInApps, 0);
  WaitForMainScene();
}

TEST_F(InitSceneTest, TheSocketRoadListsTheServersAndGoesToTheChosenOne) {
  // This address is listed after the built-in servers, as entry 6.
  Resources::Add("server.txt", "127.0.0.1,7000\n");
  Launch();
  WaitFor("PanelPopupTerms");
  Scenes::FindComponent<InitScene>()->SetState(InitScene::State::Connect, 0);
  WaitFor("PopupServerSelect");
  EXPECT_EQ(TextOf("PopupServerSelect/wrapContent/0"), "DEV");
  EXPECT_EQ(TextOf("PopupServerSelect/wrapContent/6"), "127.0.0.1,7000");

  // Scrolls the list so that entry 6 can be tapped; the second that follows lets the movement
  // settle.
  Drag("PopupServerSelect/wrapContent/5", {0, 400});
  Run(1);
  Tap("PopupServerSelect/wrapContent/6");
  EXPECT_EQ(CountLogged("direct connect 127.0.0.1:7000"), 1);
  EXPECT_EQ(UrlData::ActiveServerIndex(), 6);
  WaitUntilGone("PopupServerSelect");
}

TEST_F(InitSceneTest, AnEmptyServerLineIsOfferedAsTheDefaultServer) {
  // With this setting the list gets one more entry, number 7, whose line is empty and is shown
  // under a name of its own.
  Settings::Set("connection_info_url", "https://store");
  Resources::Add("server.txt", "127.0.0.1,7000\n");
  Launch();
  WaitFor("PanelPopupTerms");
  Scenes::FindComponent<InitScene>()->SetState(InitScene::State::Connect, 0);
  WaitFor("PopupServerSelect");
  Drag("PopupServerSelect/wrapContent/5", {0, 400});
  Run(1);
  EXPECT_EQ(TextOf("PopupServerSelect/wrapContent/7"), "Default server");

  Tap("PopupServerSelect/wrapContent/7");
  // The empty entry selects the LIVE server and does not make a direct connection from its line.
  EXPECT_EQ(UrlData::ActiveServerIndex(), static_cast<int>(UrlData::ServerType::LIVE));
  WaitUntilGone("PopupServerSelect");
}

// The socket login's registration answer comes back to the terms; the store then closes the road.
TEST_F(InitSceneTest, TheSocketRoadRejoinsTheTermsAndEndsThroughTheStore) {
  ScriptedPeer peer;
  Launch();
  WaitFor("PanelPopupTerms");
  peer.GoOnline();

  peer.Send(GS2CProtocol::RegistResult, Pack_FrontServerRegistResult{});
  Run(0.1f);
  // The registration answer brings the login buttons back.
  EXPECT_TRUE(Shown("Title").FindDescendant("btnGuestLogin")->IsActiveInHierarchy());
  Preferences::SetString("already_login", "yes");
  ASSERT_TRUE(RunUntil([&] { return peer.Count(C2GSProtocol::NotifyABTestGroupInfo) == 1; }));
  // The terms must stay up until the privacy answer arrives; no passage of time may close them.
  Run(1.5f);
  EXPECT_TRUE(IsShown("PanelPopupTerms"));

  peer.Send(GS2CProtocol::PrivacyPolicyUpdateResult, Pack_PrivacyPolicyUpdateResult{});
  WaitForMainScene();
}

TEST_F(InitSceneTest, ADirectServerLineNeedsOneCommaAndAPort) {
  StartEmpty();
  // In turn: no comma, two commas, a port that is no number, one above 65535, and a negative one.
  for (const char* line : {"127.0.0.1", "127.0.0.1,4000,1", "127.0.0.1,port", "127.0.0.1,65536", "127.0.0.1,-1"}) {
    ExpectError("Direct Connect Error ");
    InitScene::OnServerSelected(line);
  }
  // The count regards case, so the error lines, which begin with capitals, are not included.
  EXPECT_EQ(CountLogged("direct connect"), 0);
  InitScene::OnServerSelected("127.0.0.1,4000");
  EXPECT_EQ(CountLogged("direct connect 127.0.0.1:4000"), 1);
}

TEST_F(InitSceneTest, TheDownloadBarFillsWithTheProgressAndHidesAfterTheLoad) {
  Launch();
  WaitFor("Title");
  TitleScript& title = Panel<TitleScript>("Title");
  // Half a percent must reach the bar as it is, not rounded to whole percents.
  title.UpdateDownloadState(VersionManager::VersionType::Resource, 0.005f);
  const Sprite& bar = *Shown("Title/objProgress").FindDescendant("bar")->GetComponent<Sprite>();
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0.005f);
  title.UpdateDownloadState(VersionManager::VersionType::Asset, 0.5f);
  EXPECT_FLOAT_EQ(bar.FillAmount(), 0.5f);

  // None marks the end of the load. The bar stays for a moment and is gone after 1.1 s.
  title.UpdateDownloadState(VersionManager::VersionType::None, 0);
  Run(1.1f);
  EXPECT_FALSE(IsShown("Title/objProgress"));
}

}  // namespace
