#pragma once

#include <functional>

// The player's A/B-test groups. VantisManager answers it; unplugged, everybody is in group 0.
struct ABTestPort {
  std::function<int()> GetChallengeHeartTestGroup = [] { return 0; };
  std::function<bool()> IsChallengeLockTest = [] { return false; };
  std::function<int()> GetFirstPurchaseTestGroup = [] { return 0; };  // GetABTestValue(FirstPurchase)
};
