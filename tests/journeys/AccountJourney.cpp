/*
 * Follows the start of the game, from launch through the terms, when the account belongs to
 * another device or the first sign-in fails. Each test scripts the account server before it
 * launches, answers the popup that results, then compares the server's account or the stored
 * preferences with what the player chose.
 */
#include "base/DeviceId.h"
#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/scene/Engine.h"
#include "play/phases/BasePhase.h"
#include "support/game/GameDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

class AccountJourney : public GameDriver {
 protected:
  // The link to another device has to stand before Launch, because sign-in is what finds it and
  // raises the popup.
  void StartOnASecondDevice() {
    server.SetPurse(4321, 7);
    server.SetTutorialStep(1);
    server.LinkTo("the first device");
    Launch();
    AcceptTerms();
    WaitFor("PanelPopupDeviceChange");
  }

  TestAccountServer server;
};

TEST_F(AccountJourney, ASecondDeviceTakesTheAccountOver) {
  StartOnASecondDevice();
  Tap("_btnDeviceChange");
  EXPECT_EQ(server.Account().DeviceID, DeviceId::Unique());
  EXPECT_EQ(UserManager::LocalPlayer()->Chip(), 4321);
  WaitForMainScene();
  WaitFor("PanelSingleSelect");
}

TEST_F(AccountJourney, ASecondDeviceMayLeaveTheAccountWhereItIs) {
  StartOnASecondDevice();
  Tap("_btnQuit");
  EXPECT_TRUE(Engine::IsQuitRequested());
  EXPECT_EQ(server.Account().DeviceID, "the first device");
}

TEST_F(AccountJourney, SigningInAfterOfflinePlayLeavesTheOfflineRecordAlone) {
  server.SetClearedStages(2);
  // The 0 lets no request through before the fault, so the very first one is refused and the
  // offline popup appears.
  server.Fail(0, TestAccountServer::Fault::Refused);
  Launch();
  AcceptTerms();
  WaitFor("PanelPopupOfflineMode/btnOffline");
  Tap("PanelPopupOfflineMode/btnOffline");
  WaitForMainScene();
  const std::string offlineRecord = Preferences::GetString("SagaData_Offline");
  ASSERT_FALSE(offlineRecord.empty());

  BasePhase::ResetApplication();
  AcceptTerms();
  // The offline key exists already; the arrival of this second key shows that the sign-in has
  // stored its own record.
  ASSERT_TRUE(RunUntil([] { return Preferences::HasKey("SagaData"); }));
  EXPECT_EQ(Preferences::GetString("SagaData_Offline"), offlineRecord);
  EXPECT_EQ(GlobalData::Instance().GetSagaDataInLocal()->Grades().at(1), 3) << "the account's stages count as gold";
}

}  // namespace
