#pragma once

#include <functional>

// What the account model tells the account back end. NetworkManager answers it.
// Every call is synchronous, and the callbacks may re-enter Player.
//
// Like every port it is reached with PerRun<AccountPort>(), and does no harm while nothing is plugged in.
struct AccountPort {
  using Done = std::function<void(bool success)>;

  std::function<void(int tableId, int count, const Done& done, bool isDelay)> TrySendBuyItem =
      [](int, int, const Done& done, bool) { done(true); };
  std::function<void(int stage, const Done& done)> TrySendClearStage = [](int, const Done& done) { done(true); };
  std::function<void(int tableId)> RequestItemAutoRecover = [](int) {};
  std::function<void()> ProcessDelayItems = [] {};
  std::function<void()> UpdateProfile = [] {};
};
