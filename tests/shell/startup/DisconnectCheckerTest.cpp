/*
 * Switches the device's network on and off and checks whether the checker shows its notice. The
 * check runs at intervals, so a test has to wait for one after each change before it looks.
 */
#include "shell/startup/DisconnectChecker.h"

#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "engine/input/Device.h"
#include "support/engine/Driver.h"

namespace {

class DisconnectCheckerTest : public Driver {
 protected:
  DisconnectCheckerTest() {
    Spawn(R"(<Node component="DisconnectChecker" _messgeUI="notice"><Node id="notice"/></Node>)");
    // Lets the component start before a test changes the network or the game mode.
    Step();
  }

  // A check every 0.3 s, and a physics step.
  void WaitForACheck() { Run(0.35f); }

  static void SetReachable(bool isReachable) { Device::Current().isReachable = isReachable; }
};

TEST_F(DisconnectCheckerTest, TheNoticeFollowsTheNetwork) {
  EXPECT_FALSE(IsShown("notice"));
  SetReachable(false);
  WaitForACheck();
  EXPECT_TRUE(IsShown("notice"));
  SetReachable(true);
  WaitForACheck();
  EXPECT_FALSE(IsShown("notice"));
}

TEST_F(DisconnectCheckerTest, AfterTheOfflineChoiceTheNoticeNeverChanges) {
  // Set before the network drops, so the check already finds the offline choice.
  GlobalData::Instance().game_mode2 = CommonDefines::GameMode::Offline;
  SetReachable(false);
  WaitForACheck();
  EXPECT_FALSE(IsShown("notice"));
}

}  // namespace
