/*
 * Puts hand-made deal rows into the tables, builds deals from them and asks whether they may show,
 * first one deal at a time and then through the scheduler that picks among them. Time is virtual,
 * so a test moves days or minutes by advancing the clock between asks. What a deal remembers of
 * its showings and of the plays counted so far lies in the preferences, where the tests read it
 * back as text. The scheduler takes its deals from the tables in Initialize, so rows are set
 * before that call. One test reads the shipped rows instead and checks them against the rules.
 */
#include <algorithm>
#include <map>

#include "base/Preferences.h"
#include "core/account/PlayHistory.h"
#include "core/messages/LoginRecords.h"
#include "economy/deals/DealDriver.h"
#include "economy/shop/PanelPopupShop.h"
#include "services/abtest/VantisManager.h"

namespace {

using enum EventData::ExposureType;
using Condition = EventData::ConditionType;
using PlayType = EventScheduleManager::EventPlayType;

class DealsTest : public DealDriver {
 protected:
  static std::string Record(int id) { return Preferences::GetString(Format("HD_Rec{0}", id)); }
  // Reads as a date, an @ and the counters' starts by condition place, such as 2027-01-04@13,,7.
  static std::string Snapshot(int id) { return Preferences::GetString(Format("Rec{0}_Start", id)); }
  // Fills the first of three condition places; the other two stay at Row's -1, which sets no
  // condition, unless a test fills them.
  static void Condition1(TableHeader_Hotdeal_New3& row, Condition type, int min, int max) {
    row.Condition1 = static_cast<int>(type);
    row.ConditionValueMin1 = min;
    row.ConditionValueMax1 = max;
  }
  // Keeps the order of the deals, so a comparison checks the order as well as the choice.
  static std::vector<int> Ids(const std::vector<DealPtr>& deals) {
    std::vector<int> ids;
    for (const DealPtr& deal : deals) ids.push_back(deal->targetTableData->ID);
    return ids;
  }
};

// A deal placed at Result also shows at the results of single modes, and Entrance likewise at
// their entrances, while Entrance_Main and Result_Rush answer only to themselves in these cases.
TEST_F(DealsTest, ADealShowsOnlyAtItsPlace) {
  const struct {
    ExposureType location;
    ExposureType asked;
    bool shows;
  } cases[] = {
      {Result, Result_Bingo, true},         {Result, Result_Classic, true},
      {Result, After_FreeRoulette, false},  {Result, Entrance_Classic, false},
      {Entrance, Entrance_TimeRace, true},  {Entrance, Result_TimeRace, false},
      {Entrance_Main, Entrance_Main, true}, {Entrance_Main, Entrance_Main_MiniBanner, false},
      {Result_Rush, Result_Rush, true},     {Result_Rush, Result_Classic, false},
  };
  for (const auto& [location, asked, shows] : cases) {
    EXPECT_EQ(Ask(*Make(Row(1, location)), asked), shows)
        << static_cast<int>(location) << " at " << static_cast<int>(asked);
  }
}

TEST_F(DealsTest, TheWeekdaysTheSwitchAndABoughtProductKeepADealAway) {
  TableHeader_Hotdeal_New3 row = Row(1, Result_Rush);
  // The stray x, the space and the second 2 must not survive the reading: the list comes out as 2
  // and 3.
  row.DayOfWeek = "2, x,3,2";  // Tuesday and Wednesday; the 4th is a Monday
  const DealPtr midweek = Make(row);
  EXPECT_EQ(midweek->m_listEnableDayOfWeek, (std::vector{2, 3}));
  EXPECT_FALSE(Ask(*midweek, Result_Rush));
  Clock::Advance(TimeSpan(24, 0, 0));
  EXPECT_TRUE(Ask(*midweek, Result_Rush));

  row.DayOfWeek = "-1";
  row.IsDisplay = 0;
  EXPECT_FALSE(Ask(*Make(row), Result_Rush)) << "switched off";

  // The purchase names a store product, not a deal. Deal 2 sells the bought wind pack and stays
  // away; deal 3 sells the chip pack and still shows.
  UserManager::Instance().UpdatePurchaseInfo({.listPurchasedNonRepurchaseShopID = {kWindPack}});
  EXPECT_FALSE(Ask(*Make(Row(2, Result_Rush)), Result_Rush)) << "bought, and not for sale again";
  EXPECT_TRUE(Ask(*Make(Row(3, Result_Rush, kChipPack)), Result_Rush));
}

TEST_F(DealsTest, TwoShowingsAWeekLetTheDealBackAWeekAfterTheFirst) {
  TableHeader_Hotdeal_New3 row = Row(1, Result_Rush);
  row.CheckRepeat = 2;
  // Two showings within seven days. With showings on the 4th and 5th, the asks from the 6th to the
  // 10th fail; on the 11th the first date is a week old and makes room.
  row.CheckDayorSession = 7;
  const DealPtr deal = Make(row);
  for (int day = 0; day < 2; ++day) {
    ASSERT_TRUE(Ask(*deal, Result_Rush)) << "day " << day;
    deal->SavePlayRecord();
    Clock::Advance(TimeSpan(24, 0, 0));
  }
  EXPECT_EQ(Record(1), "2027-01-04,2027-01-05");
  for (int day = 2; day < 7; ++day) {
    EXPECT_FALSE(Ask(*deal, Result_Rush)) << "day " << day;
    Clock::Advance(TimeSpan(24, 0, 0));
  }
  EXPECT_TRUE(Ask(*deal, Result_Rush)) << "the next Monday";
  // No showing was saved since the last look at the record, so it is the asking that drops the
  // expired date.
  EXPECT_EQ(Record(1), "2027-01-05");
}

TEST_F(DealsTest, ADealOfOneRunForgetsItsShowingsWhenItIsBuiltAgain) {
  TableHeader_Hotdeal_New3 row = Row(1, Result_Rush);
  row.CheckRepeat = 1;
  // Zero days ties the record to one run: building the deal anew empties it, while the deal
  // already built goes on counting.
  row.CheckDayorSession = 0;
  const DealPtr deal = Make(row);
  ASSERT_TRUE(Ask(*deal, Result_Rush));
  deal->SavePlayRecord();
  EXPECT_FALSE(Ask(*deal, Result_Rush)) << "once a run";
  EXPECT_TRUE(EventData::IsActivated(TableManager::GetData<TableHeader_Hotdeal_New3>(1), Result_Rush))
      << "a fresh deal, as the lobby's icon builds one, starts a new record";
  EXPECT_EQ(Record(1), "");

  row.CheckRepeat = 0;
  const DealPtr uncounted = Make(row);
  uncounted->SavePlayRecord();
  EXPECT_EQ(Record(1), "") << "a deal without a limit keeps no record";
}

TEST_F(DealsTest, PlaysAreCountedFromTheLastShowing) {
  // The counts must stand before Make, because building the deal takes them as its start.
  SetPlayed(Enum_PlayHistoryType::ScoreCount, 10);
  SetPlayed(Enum_PlayHistoryType::Bingo, 7);
  TableHeader_Hotdeal_New3 row = Row(1, Result_Classic);
  Condition1(row, Condition::PlayCount_Classic, 3, 99);
  const DealPtr deal = Make(row);
  EXPECT_EQ(Snapshot(1), "2027-01-04@10");

  // 12 less the start of 10 is 2 plays, one short of the minimum of 3; the next count, 13, just
  // reaches it.
  SetPlayed(Enum_PlayHistoryType::ScoreCount, 12);
  EXPECT_FALSE(Ask(*deal, Result_Classic));
  SetPlayed(Enum_PlayHistoryType::ScoreCount, 13);
  EXPECT_TRUE(Ask(*deal, Result_Classic));
  deal->SavePlayRecord();
  // Saving the showing moves the start to 13, so the count begins again at 0 and the next ask
  // fails.
  EXPECT_EQ(Snapshot(1), "2027-01-04@13");
  EXPECT_FALSE(Ask(*deal, Result_Classic));

  // A snapshot keeps a place for every condition, and a start only for the counters.
  row.ID = 2;
  // Level is no counter, so its place stays empty between the two commas; without that gap the 7
  // would be read for the wrong condition.
  row.Condition2 = static_cast<int>(Condition::Level);
  row.Condition3 = static_cast<int>(Condition::PlayCount_Bingo);
  Make(row);
  EXPECT_EQ(Snapshot(2), "2027-01-04@13,,7");

  // One that does not read back is taken again, and so is one older than the deal's lifetime.
  Preferences::SetString("Rec1_Start", "damaged");
  EXPECT_FALSE(Ask(*deal, Result_Classic));
  EXPECT_EQ(Snapshot(1), "2027-01-04@13");
  Clock::Advance(TimeSpan(48, 0, 0));
  // Against the old start of 13 these would be 7 plays, enough to show. The ask still fails, since
  // the snapshot has outlived its one day and is first taken again at 20.
  SetPlayed(Enum_PlayHistoryType::ScoreCount, 20);
  EXPECT_FALSE(Ask(*deal, Result_Classic));
  EXPECT_EQ(Snapshot(1), "2027-01-06@20");
}

TEST_F(DealsTest, ConditionsJoinAsTheRowSays) {
  Local().SetChip(500);
  Local().Level = 30;
  TableHeader_Hotdeal_New3 row = Row(1, Result_Classic);
  Condition1(row, Condition::Amount_Coin, 0, 999);
  row.Condition2 = static_cast<int>(Condition::Level);
  row.ConditionValueMax2 = 5;  // the player is far above
  // With 1 either condition is enough, and the 500 chips pass; with 0 both must hold, and level 30
  // breaks the maximum of 5.
  row.AndOr = 1;
  EXPECT_TRUE(Ask(*Make(row), Result_Classic));
  row.AndOr = 0;
  EXPECT_FALSE(Ask(*Make(row), Result_Classic));

  row.Condition2 = -1;
  // One above the maximum of 999. The second condition is off by now, so the chips alone decide.
  Local().SetChip(1000);
  EXPECT_FALSE(Ask(*Make(row), Result_Classic)) << "a thousand chips are too many";

  Condition1(row, Condition::PlayCount_TimeRace, -1, -1);
  EXPECT_TRUE(Ask(*Make(row), Result_Classic)) << "no source measures -1";
}

TEST_F(DealsTest, TheSchedulerTakesTheRowsThatMayShowAndMarksGroups) {
  TableHeader_Hotdeal_New3 hidden = Row(2, Result_Rush), otherOs = Row(3, Result_Rush);
  hidden.IsDisplay = 0;
  otherOs.OsId = 2;
  TableHeader_Hotdeal_New3 adOfGroupA = Row(4, Result_Rush), adOfGroupB = Row(5, Result_Rush);
  adOfGroupA.HotdealType = adOfGroupB.HotdealType = static_cast<int>(PlayType::InterstitialAD);
  // Read rather than assumed, so that the test holds whichever group this player falls into: value
  // plus 10 matches, value plus 11 does not.
  const int abValue = VantisManager::Instance().GetABTestValue(Enum_ABTest::Interstitial);
  adOfGroupA.ABTest = abValue + 10;
  adOfGroupB.ABTest = abValue + 11;
  TableHeader_Hotdeal_New3 first = Row(6, Result_Rush), second = Row(7, Result_Rush);
  first.HotdealGroupID = second.HotdealGroupID = 60;
  TestTables::Set({Row(1, Result_Rush), hidden, otherOs, adOfGroupA, adOfGroupB, first, second});

  Scheduler().Initialize();
  EXPECT_EQ(Ids(Scheduler().Activated()), (std::vector{1, 4, 6, 7}));
  std::vector<bool> grouped;
  for (const DealPtr& deal : Scheduler().Activated()) grouped.push_back(deal->m_IsMultiHotDeal);
  // Row gives each deal a group of its own by its ID; only 6 and 7 share one, and only they are
  // marked.
  EXPECT_EQ(grouped, (std::vector{false, false, true, true}));
}

TEST_F(DealsTest, TheLowestOrderShowsAndNothingShowsOffline) {
  TableHeader_Hotdeal_New3 later = Row(1, Result_Rush), sooner = Row(2, Result_Rush);
  later.Order = 3;
  TestTables::Set({later, sooner, Row(3, Result_Classic)});
  Scheduler().Initialize();
  ASSERT_TRUE(Scheduler().CheckData(Result_Rush));
  EXPECT_EQ(Scheduler().CheckData(Result_Rush)->targetTableData->ID, 2);
  // The list follows the table and not Order, so deal 1 comes first here though deal 2 wins the
  // single choice.
  EXPECT_EQ(Ids(Scheduler().CheckDatas(Result_Rush)), (std::vector{1, 2}));

  GlobalData::Instance().game_mode = CommonDefines::GameMode::Offline;
  EXPECT_FALSE(Scheduler().CheckData(Result_Rush));
  EXPECT_TRUE(Scheduler().CheckDatas(Result_Rush).empty());
  Scheduler().PlayScheduledEvent(Result_Rush);
  Run(0.5f);
  EXPECT_FALSE(IsShown("PanelPopupSpecialOffer"));
}

TEST_F(DealsTest, TheMiniBannerTurnsByOrderAfterTwoHours) {
  TableHeader_Hotdeal_New3 often = Row(1, Entrance_Main_MiniBanner), seldom = Row(2, Entrance_Main_MiniBanner);
  often.Order = 10;
  seldom.Order = 20;
  TestTables::Set({often, seldom});
  Scheduler().Initialize();
  const auto banner = [this] {
    const DealPtr deal = Scheduler().CheckData(Entrance_Main_MiniBanner);
    return deal ? deal->targetTableData->ID : 0;
  };
  EXPECT_EQ(banner(), 0) << "no turn in the first two hours";
  Clock::Advance(TimeSpan(2, 0, 0));
  EXPECT_EQ(banner(), 1);
  // Two minutes into the turn the banner is still held; each step of three minutes below is long
  // enough to end a hold.
  Clock::Advance(TimeSpan(0, 2, 0));
  EXPECT_EQ(banner(), 1) << "held for three minutes";
  std::vector<int> turns;
  for (int turn = 0; turn < 5; ++turn) {
    Clock::Advance(TimeSpan(0, 3, 0));
    turns.push_back(banner());
  }
  // Each turn adds the deal's Order to its total, and the lower total goes next, the first row on
  // a tie. From 110 against 100 the turn is 2's, then 110 against 120 gives 1, 120 against 120
  // gives 1, 130 against 120 gives 2, and 130 against 140 gives 1.
  EXPECT_EQ(turns, (std::vector{2, 1, 1, 2, 1})) << "110, then 120 and 120, 130 and 140 against 140";
}

TEST_F(DealsTest, AShopLinkOpensTheShopsPageAndIsNotCounted) {
  TableHeader_Hotdeal_New3 link = Row(1, Result_Rush, kHearts);
  link.HotdealType = static_cast<int>(PlayType::MiniShopLink);
  // A limit makes a deal keep a record, so the empty record at the end shows that links go
  // uncounted, not that there was nothing to keep.
  link.CheckRepeat = 1;
  TestTables::Set({link});
  Scheduler().Initialize();
  Scheduler().PlayScheduledEvent(Result_Rush);
  Run(1);
  EXPECT_EQ(Panel<PanelPopupShop>("PanelShopBack").ShownCategory(), Enum_ShopCategoryType::Heart);
  EXPECT_EQ(Record(1), "");
}

TEST_F(DealsTest, TheConsentAnswerCountsTheDealOfTheMatchEndAndNoOther) {
  TestTables::SetConfig("ConsentTargetedInterstitialAfterNo", 1);
  TableHeader_Hotdeal_New3 ad = Row(1, Result_Classic);
  ad.HotdealType = static_cast<int>(PlayType::InterstitialAD);
  // Three showings leave room after the first, so the limit is not what keeps the second answer
  // from counting.
  ad.CheckRepeat = 3;
  TestTables::Set({ad});
  Scheduler().Initialize();
  GlobalData& global = GlobalData::Instance();
  // Must come before the match-end check, which opens the consent popup only when the question is
  // due.
  TestTables::DueTargetedAdConsent("ConsentTargetedInterstitialRemindInterval");

  Scheduler().CheckPreloadEventIngameResult(CommonDefines::GameMode::PvP_Match);
  WaitFor("PanelPopupTargetedAd");
  ASSERT_TRUE(global.m_eventData);
  EXPECT_EQ(global.m_eventData->targetTableData->ID, 1);
  EXPECT_EQ(Record(1), "") << "nothing counts before the answer";

  global.show_policy_type = GlobalData::ShowPolicyType::Interstitial;
  Scheduler().OnPrivacyPolicyUpdateResult({.code = ErrCode::ErrorNone});
  EXPECT_EQ(Record(1), "2027-01-04");
  // The first answer has used up the remembered deal, so this one finds none to count.
  Scheduler().OnPrivacyPolicyUpdateResult({.code = ErrCode::ErrorNone});
  EXPECT_EQ(Record(1), "2027-01-04") << "an answer with no deal remembered counts nothing";

  TestTables::SetConfig("ConsentTargetedInterstitialAfterNo", 0);
  Scheduler().OnPrivacyPolicyUpdateResult({.code = ErrCode::ErrorNone});
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleNoneMessage"), "Without your consent, this offer cannot be shown.");
}

TEST_F(DealsTest, TheShippedDealsKeepTheirRules) {
  TestTables::LoadShipped();
  // Gathers the types by group while the rows are read; whether a group has several deals is known
  // only after the last row.
  std::map<int, std::vector<int>> groups;
  for (const auto& row : TableManager::GetRows<TableHeader_Hotdeal_New3>()) {
    SCOPED_TRACE(row->ID);
    groups[row->HotdealGroupID].push_back(row->HotdealType);
    if (row->ShowLocation == static_cast<int>(Entrance_Main_MiniBanner)) {
      EXPECT_TRUE(std::ranges::any_of(TableManager::GetRows<TableHeader_HotdealEventSchedule>(),
                                      [&](const auto& schedule) { return schedule->HotdealTableID == row->ID; }))
          << "the lobby icon shows only deals on a schedule";
    }
    if (row->HotdealType == static_cast<int>(PlayType::InterstitialAD) && row->ABTest != 0) {
      EXPECT_GE(row->ABTest, 10) << "an advertisement's group is its A/B value plus 10";
    }
  }
  for (const auto& [group, types] : groups) {
    // A deal alone in its group opens no list, so its type is free.
    if (types.size() < 2) continue;
    for (const int type : types) {
      EXPECT_TRUE(type == static_cast<int>(PlayType::ShopLink) || type == static_cast<int>(PlayType::BuyDirectly) ||
                  type == static_cast<int>(PlayType::MiniBuyDirectly))
          << "group " << group << " opens as a list of cards; a deal of type " << type << " stands alone";
    }
  }
}

TEST_F(DealsTest, TheRatingIsAskedAfterTheThirdWinAndEveryFifthAfterIt) {
  // Here 0 lets the question appear and 1 switches it off, as the end of the test shows.
  TestTables::SetConfig("RatePopUpExposure", 0);
  TestTables::SetConfig("RatePopUpWinCnt_New", 5);
  TestTables::SetConfig("RatePopUpLevel", 1);
  Preferences::DeleteKey("RateClose");
  Local().Level = 30;
  std::vector<int> asked;
  for (int wins = 1; wins <= 14; ++wins) {
    GlobalData::Instance().market_rate_count = wins;
    if (Scheduler().ShowRateup()) asked.push_back(wins);
    // The first call has settled this count, whether it asked or not; a second call must stay
    // silent until the wins change.
    EXPECT_FALSE(Scheduler().ShowRateup()) << "once for each count";
  }
  EXPECT_EQ(asked, (std::vector{3, 8, 13}));
  TestTables::SetConfig("RatePopUpExposure", 1);
  // 18 is the next count due after 13, so only the switch can hold the question back.
  GlobalData::Instance().market_rate_count = 18;
  EXPECT_FALSE(Scheduler().ShowRateup()) << "switched off";
}

}  // namespace
