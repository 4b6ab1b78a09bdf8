#include "base/DeviceId.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/scene/Engine.h"
#include "support/game/GameDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

class AccountJourney : public GameDriver {
 protected:
  void StartOnASecondDevice() {
    server.SetPurse(4321, 7);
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
  // TODO(#12): go on into the main scene, whose first phases for a signed-in player are missing.
}

TEST_F(AccountJourney, ASecondDeviceMayLeaveTheAccountWhereItIs) {
  StartOnASecondDevice();
  Tap("_btnQuit");
  EXPECT_TRUE(Engine::IsQuitRequested());
  EXPECT_EQ(server.Account().DeviceID, "the first device");
}

}  // namespace
