/*
 * Exercises the rules applied to a player's session: which modes are open, which items are new or
 * unlocked, when offers and prompts appear, and how times and values are shown. The tests set
 * config values, table rows or fields of the Local() player first and then ask Session() for the
 * outcome. A/B groups and popups are replaced through PerRun ports. Several rules keep counters or
 * stored results between calls, so the order of calls within a test matters.
 */
#include "base/Clock.h"
#include "core/LocalData.h"
#include "core/messages/SocialRecords.h"
#include "core/ports/ABTestPort.h"
#include "core/ports/RewardPopupPort.h"
#include "core/session/CommonRules.h"
#include "engine/input/Device.h"
#include "engine/widgets/Localization.h"
#include "support/core/AccountTest.h"

using namespace CommonDefines;
using testing::ElementsAre;
using GlobalDataTest = AccountTest;

namespace {

// At which of the first ten times of asking a rule says yes.
std::vector<int> YesAt(bool (GlobalData::*rule)()) {
  std::vector<int> times;
  for (int time = 1; time <= 10; ++time) {
    if ((GlobalData::Instance().*rule)()) times.push_back(time);
  }
  return times;
}

}  // namespace

TEST_F(GlobalDataTest, ModesUnlockByTheirHighestLevelAndTheSagaOnlyInItsTest) {
  using enum Enum_GameMode_Type;
  // Rush has rows for levels 2 and 5. At level 4 ShootingRace stays closed, so EnableMode goes by
  // the 5, while ModeUnlockLevel reports 2.
  TestTables::Set<TableHeader_ModeUnlockLevel_New2>({{1, Rush, 2}, {2, Rush, 5}, {3, Challenge, 9}});
  Local().Level = 4;
  EXPECT_FALSE(Session().EnableMode(PlayRules::ShootingRace));
  EXPECT_EQ(Session().ModeUnlockLevel(PlayRules::ShootingRace), 2);
  EXPECT_TRUE(Session().EnableMode(PlayRules::MatchPoints));
  // The Challenge row asks for level 9, yet Saga is open at level 4 until the A/B port says the
  // lock test is on.
  EXPECT_TRUE(Session().EnableMode(PlayRules::Saga));
  PerRun<ABTestPort>().IsChallengeLockTest = [] { return true; };
  EXPECT_FALSE(Session().EnableMode(PlayRules::Saga));
}

TEST_F(GlobalDataTest, QualityIsDecidedOnceByStrictComparison) {
  // The threshold equals the device's own count, and equal is not enough for high quality.
  SetConfig({{"ProcessorCount", std::to_string(Device::Current().processorCount)}});
  Session().CheckHighQuality();
  ++Device::Current().processorCount;
  // The count now exceeds the threshold, but the stored decision stands until its key is removed.
  Session().CheckHighQuality();
  Session().SetQualityLevel();
  EXPECT_FALSE(Device::Current().isHighQuality);

  LocalData::RemoveKey(LocalData::DataType::HighQuality);
  Session().CheckHighQuality();
  EXPECT_TRUE(Session().IsHighQuality());
}

TEST_F(GlobalDataTest, SocialListsMergeByKeyAndCoolDown) {
  using enum ESocialType;
  SetConfig({{"FacebookShareRewardLimitPerDay", "3"}});
  Session().AddSocialCount({{0, Share, 1}, {0, GiftChip, 2}});
  EXPECT_EQ(Session().FBShareReward(), 1);

  const int64_t soon = Clock::UtcNow().AddSeconds(1).Ticks();
  // The third entry replaces the first, having the same type and name, so "ann" cools down until
  // soon. Two entries remain.
  Session().AddSocialHistory({{0, GiftChip, "ann", 0}, {0, Share, "bo", soon}, {0, GiftChip, "ann", soon}});
  EXPECT_FALSE(Session().CheckSocialCoolTime("ann", GiftChip));
  EXPECT_TRUE(Session().CheckSocialCoolTime("ann", Share));
  Clock::Advance(TimeSpan(0, 0, 1));
  EXPECT_TRUE(Session().CheckSocialCoolTime("ann", GiftChip));
  // The successful check dropped the expired entry of "ann"; the one of "bo" was not asked about
  // and stays.
  EXPECT_EQ(Session().SocialHistory().listUserSocialHistoryInfo.size(), 1u);

  Session().Clear();
  EXPECT_EQ(Session().FBShareReward(), 3);
}

TEST_F(GlobalDataTest, UnlockedItemsAreListedCheapestFirstAndOutliveTheirTables) {
  const auto loadTables = [] {
    TestTables::Set<TableHeader_ItemBase>({{.ID = 10, .RequiredLevel = 0},
                                           {.ID = 11, .RequiredLevel = 1},
                                           {.ID = 12, .RequiredLevel = 2},
                                           {.ID = 13, .RequiredLevel = 3}});
    TestTables::Set<TableHeader_Store_New4>({{.ID = 1, .ItemTableID = 10},
                                             {.ID = 2, .ItemTableID = 11, .Cash = 1},
                                             {.ID = 3, .ItemTableID = 12, .Chip = 900},
                                             {.ID = 4, .ItemTableID = 13}});
  };
  loadTables();
  Session().SaveSagaDataInLocal({.sagadata = "1,0,0"});
  Session().SetUnlockItemList();
  loadTables();
  Session().SaveSagaDataInLocal({.sagadata = "1,1,0"});

  std::vector<int> ids;
  for (const auto& item : Session().GetUnlockItemList()) ids.push_back(item->ID);
  // Item 12 costs 900 chips and item 11 costs 1 cash, so the order does not follow the bare
  // numbers.
  EXPECT_THAT(ids, ElementsAre(12, 11));
}

TEST_F(GlobalDataTest, NewMarksCountDownAndTheBadgeGoesWithTheFirst) {
  using enum Enum_EquipType;
  TestTables::Set<TableHeader_ItemBase>(
      {{.ID = 2, .EquipType = Bow}, {.ID = 12, .EquipType = Bow}, {.ID = 7, .EquipType = Arm}});
  TestTables::Set<TableHeader_Store_New4>({{.ID = 1, .ItemTableID = 2, .NewTag = 1},
                                           {.ID = 2, .ItemTableID = 12, .NewTag = 1},
                                           {.ID = 3, .ItemTableID = 7, .NewTag = 1},
                                           {.ID = 4, .ItemTableID = 7}});
  // Three rows carry NewTag 1, two bows and one arm; the untagged row for item 7 does not take its
  // mark away.
  Session().SetNewItemData();
  EXPECT_TRUE(Session().GetNewIcon());

  Session().SetNewItemViewData(12);
  EXPECT_EQ(Session().GetNewCount(Bow), 1);
  // One look at a bow clears the badge for bows and the overall one, though a bow is still counted
  // as new.
  EXPECT_FALSE(Session().GetNewIcon() || Session().GetNewIcon(Bow) || Session().GetNewIcon(Arrow));
  EXPECT_TRUE(Session().GetNewIcon(Arm));

  // Item 12 was seen before and is neither stored nor counted twice. Item 2 is stored although
  // "12" contains its digit. The total goes 3, 2, 1.
  for (const int id : {2, 12}) Session().SetNewItemViewData(id);
  EXPECT_EQ(LocalData::LoadString(LocalData::DataType::New_Equipmnet_View), "12,2");
  EXPECT_EQ(Session().GetTotalNewCount(), 1);
}

TEST_F(GlobalDataTest, TheFirstPurchaseOfferWaitsItsHoursAndEndsWithAPurchase) {
  SetConfig({{"FirstPurchaseExposureTime", "48"}, {"FirstPurchaseExposureTime_TestA", "24"}});
  // The stored value is a moment, not a duration: 47.9 hours ago misses the 48 hours but meets the
  // 24 of test group 1.
  LocalData::SaveInt64(LocalData::DataType::TotalPlayTime, Clock::UtcNow().AddHours(-47.9).Ticks());
  EXPECT_FALSE(Session().IsAvailableFirstPurchaseUI());
  PerRun<ABTestPort>().GetFirstPurchaseTestGroup = [] { return 1; };
  EXPECT_TRUE(Session().IsAvailableFirstPurchaseUI());
  UserManager::Instance().UpdatePurchaseInfo({.i32PurchaseAmount = 1});
  EXPECT_FALSE(Session().IsAvailableFirstPurchaseUI());
  Session().HaveFristPurchaseReward = true;
  EXPECT_TRUE(Session().IsAvailableFirstPurchaseUI());
}

TEST_F(GlobalDataTest, ATicketMakesTheSpinFree) {
  using enum Enum_RouletteType;
  // PremiumRoulette takes item 50 as its ticket and its price from store row 1. CashRoulette has
  // no row and shows "-".
  TestTables::Set<TableHeader_Roulette_New>({{1, PremiumRoulette, 50, 1}, {2, LuxuryRoulette, 0, 2}});
  TestTables::Set<TableHeader_Store_New4>({{.ID = 1, .Chip = 1500}, {.ID = 2, .IAPforGoogle = 0.99f}});
  EXPECT_EQ(Session().GetRoulettePrice(PremiumRoulette), "1,500");
  EXPECT_EQ(Session().GetRoulettePrice(LuxuryRoulette), "$0.99");
  EXPECT_EQ(Session().GetRoulettePrice(CashRoulette), "-");
  Local().AddItem(50, 1);
  EXPECT_EQ(Session().GetRoulettePrice(PremiumRoulette), Localization::Get("Roulette_FreeChance"));
}

TEST_F(GlobalDataTest, EachRewardGetsItsPopup) {
  TestTables::Set<TableHeader_ItemBase>({{.ID = 50, .ItemType = Enum_ItemType::Roulette}});
  std::string shown;
  const auto note = [&](const char* popup) { return [&shown, popup](auto&&...) { shown += popup; }; };
  PerRun<RewardPopupPort>() = {note("box "), note("stat "), note("item "), note("payback "), note("list ")};

  Session().ShowPopupGainedItemStatus({}, {}, {});
  Session().ShowPopupGainedItemStatus({{EPlayerStat::Chip, 5}}, {}, {});
  Session().ShowPopupGainedItemStatus({}, {{50, 1}}, {});
  Session().ShowPopupGainedItemStatus({}, {{50, 1}}, {}, [] {});
  Session().ShowPopupGainedItemStatus({}, {}, {PaybackInfo()});
  Session().ShowPopupGainedItemStatus({}, {{50, 1}}, {PaybackInfo()});
  EXPECT_EQ(shown, "box stat item box payback list ");
}

TEST_F(GlobalDataTest, ThePrivacyPopupFollowsTheCountryList) {
  EXPECT_EQ(ShowPolicy(), 0);
  Local().Country = "FR";
  // ALL matches even in mixed case, but country codes are compared exactly: " FR" with its space
  // and "fr" both miss. The result is the version, or 0 for no popup.
  for (const auto& [countries, version] : {std::pair{"aLl", 2}, {"none", 0}, {"DE,FR", 2}, {"DE, FR,fr", 0}}) {
    SetConfig({{"PrivacyPolicyPopupCountries", countries}, {"PrivacyPolicyPopupVersion", "2"}});
    EXPECT_EQ(ShowPolicy(), version) << countries;
  }
}

TEST_F(GlobalDataTest, PromptsComeAtTheirIntervals) {
  SetConfig({{"PrivacyPolicyPopupCountries", "ALL"},
             {"PrivacyPolicyPopupVersion", "1"},
             {"ConsentTargetedAdCountries", "ALL"},
             {"IncentiveTargetedAdAppearanceLimit", "3"},
             {"ConsentTargetedVideoAdOfferWallRemindInterval", "3"},
             {"IncentiveTargetedAdAppearanceSession", "4"},
             {"FacebookLogInByPlay", "2"}});
  Session().privacy_policy = GlobalData::kConsentAccepted;
  EXPECT_THAT(YesAt(&GlobalData::ShowTargerAdPopup), ElementsAre());
  Session().privacy_policy = GlobalData::kConsentDeclined;
  // The yes comes on the first ask and then on multiples of 3, until the limit of 3 is used up, so
  // 9 is silent. The asks made while consent was accepted did not count.
  EXPECT_THAT(YesAt(&GlobalData::ShowTargerAdPopup), ElementsAre(1, 3, 6));
  // Here the first ask is silent and the interval of 4 runs from it: 1 + 4 = 5, 5 + 4 = 9.
  EXPECT_THAT(YesAt(&GlobalData::ShowTargetAdPopupSession), ElementsAre(5, 9));

  Session().SetFacebookLoginCount();
  EXPECT_FALSE(Session().show_facebook_login);
  Session().SetFacebookLoginCount();
  EXPECT_TRUE(Session().show_facebook_login);
}

TEST_F(GlobalDataTest, WeekdayLists) {
  EXPECT_EQ(GlobalData::GetContinuousDay(5, "5,6,x,2"), 3);
  EXPECT_EQ(GlobalData::GetContinuousDay(0, "0,1,2"), 1);
  EXPECT_EQ(GlobalData::GetCurrentDayOfWeek("1,3,7"), 3);
  // List order decides: 7 is taken before the 3 that was chosen above.
  EXPECT_EQ(GlobalData::GetCurrentDayOfWeek("7,3"), 7);
  EXPECT_EQ(GlobalData::GetCurrentDayOfWeek("1,x"), -2);
}

TEST_F(GlobalDataTest, DisplayTexts) {
  // The short value is cut, not rounded, so 999,999 gives 999k. Days fold into hours in the reward
  // center, 24 + 2 = 26, and 61 seconds carry over into 1min 1s.
  const std::pair<std::string, std::string> cases[] = {
      {GlobalData::GetEndinTime({2, 3, 4, 5}), "2d 3h"},
      {GlobalData::GetEndinTime({0, 0, 30}), "0min 30s"},
      {GlobalData::GetEndinTime({-1, 0, 0}), Localization::Get("PrepareNewRankingSeason")},
      {GlobalData::GetChallengeRecordTime({2, 0, 4, 5}), "2d 0h 4min 5s"},
      {GlobalData::GetChallengeRecordTime({0, 0, 61}), "1min 1s"},
      {GlobalData::GetHotDealRecordTimeShort({3, 4, 5}), "3h 4min"},
      {GlobalData::GetHotDealRecordTimeShort({0, 0, 59}), "59s"},
      {GlobalData::GetHotDealRecordTimeShort({}), Localization::Get("Ingame_TimeOut")},
      {GlobalData::GetRewardCenterTime({1, 2, 3, 4}), "26:03:04"},
      {GlobalData::GetShortValue(999'999), "999k"},
      {GlobalData::GetItemEffect(Enum_EffectType::Zoom, 3000), "x 1.67"},
      {GlobalData::GetItemEffect(Enum_EffectType::AimingSpeed, 150), "1s"},
      {GlobalData::GetItemEffect(Enum_EffectType::SlowMove, 15), "+30%"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}
