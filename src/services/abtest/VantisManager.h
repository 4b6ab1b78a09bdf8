#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Enum.h"
#include "base/Http.h"
#include "core/Singleton.h"

ENUM(Enum_ABTest, Interstitial = 10, ChallengeLevelLock = 20, ChallengeHeart = 30, FirstPurchase = 40,
     ChallengeHeartRecovery = 50, Max);
ENUM(Enum_ABTestFlag, Off, On);

// The player's A/B-test variants. The publisher's service names the groups, and the tables give each group its value.
class VantisManager : public Singleton<VantisManager> {
 public:
  // Fetches the groups, and blocks while it does. Without an answer every test keeps its default.
  void InitVantisData();
  void Clear() { m_dicVantisResult.clear(); }

  // 0, not the default, for a group that the table does not list.
  int GetABTestValue(Enum_ABTest test) const;
  // The value of each test, by the name of its trial.
  std::map<std::string, int> GetResultData() const;

  bool IsTestGroup(Enum_ABTest test) const { return GetABTestValue(test) == 1; }
  bool IsChallengeLockTest() const { return IsTestGroup(Enum_ABTest::ChallengeLevelLock); }
  int GetChallengeHeartTestGroup() const { return GetABTestValue(Enum_ABTest::ChallengeHeartRecovery); }
  bool IsMyTestGroupForHotDealNew(Enum_ABTest test, int value) const;

  std::string GetGroupName(const std::string& trial) const;
  static std::string GetTrialName(Enum_ABTest test);
  // The id of the test's default row.
  static int GetEnumToIndex(Enum_ABTest test);

  // The body, also that of an error page.
  static std::optional<std::string> DoGET(const std::string& url, const HttpFields& query, const HttpFields& headers);

 private:
  std::map<std::string, std::string> m_dicVantisResult;  // trial -> group
};
