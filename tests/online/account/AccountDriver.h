#pragma once

#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/AllRows.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/NetworkManager.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"
#include "support/game/TestAccountServer.h"

// The back end before the real account server, with a small shop of its own. A product has the id of its item.
class AccountDriver : public GameDriver {
 protected:
  using Fault = TestAccountServer::Fault;

  static constexpr int kBow = 9001;        // 300 chips; 20 shots, each repaired for 5 chips
  static constexpr int kArrows = 9002;     // 30 for 100 chips
  static constexpr int kScope = 9003;      // 200 chips and 3 cash
  static constexpr int kWindBreak = 9004;  // one for 2 cash
  static constexpr int kChipPack = 9005;   // 500 chips for 4 cash
  static constexpr int kCashPack = 9006;   // 50 cash for real money
  static constexpr int kHearts = 9007;     // 3 for 50 chips
  static constexpr int kPriceless = 9008;
  static constexpr int kWithoutItem = 9009;

  static NetworkManager& Network() { return NetworkManager::Instance(); }
  static AccountNetworkFrame& Frame() { return AccountNetworkFrame::Instance(); }
  static Player& Local() { return *UserManager::LocalPlayer(); }
  static bool IsGuarded() { return PopupUI::Instance().IsTouchDefended(); }

  // Whether the operation's callback heard of a success.
  static bool Succeeds(auto operation, auto... arguments);

  // An empty scene with the shop below.
  void Start();
  void Stock();
  void SignIn();
  // Restarts the game and the server.
  void SignInAgain();

  static ErrCode Buy(int product);
  static ErrCode Repair(int item);
  static void Shoot(int times);
  void WatchAd(int step);

  TestAccountServer server;
};

bool AccountDriver::Succeeds(auto operation, auto... arguments) {
  std::vector<bool> answers;
  (Network().*operation)(arguments..., [&](bool isSuccess) { answers.push_back(isSuccess); });
  EXPECT_EQ(answers.size(), 1u);
  return answers.at(0);
}
