/*
 * Checks the price, duration, effect list and weekly window helpers of StaticUtil, partly as
 * tables of inputs and expected results. Table rows are set first where a helper looks up an item
 * or effect.
 */
#include "core/DurationText.h"
#include "core/WeeklyWindow.h"
#include "core/account/Prices.h"
#include "core/tables/RowIdLists.h"

#include "base/Format.h"
#include "support/core/AccountTest.h"

using StaticUtilTest = AccountTest;

TEST_F(StaticUtilTest, RepairPrices) {
  // The cases fit a unit price of chipsPerUnit divided by durability in whole numbers, then by 10.
  // For 250 and 10 that is 2.5, so 3 lost units cost 7.5, rounded to 8, and 1 costs 2.5, rounded
  // to the even 2. 159 / 10 is cut to 15, hence 1.5 x 10 = 15. No durability, or more left than
  // full, costs nothing.
  const struct {
    int chipsPerUnit, durability, left, price;
  } cases[] = {{1000, 100, 40, 60}, {250, 10, 7, 8}, {250, 10, 9, 2},
               {159, 10, 0, 15},    {250, 0, 5, 0},  {250, 10, 50, 0}};
  for (const auto& [chipsPerUnit, durability, left, price] : cases) {
    TestTables::Set<TableHeader_ItemBase>({{.ID = 1, .DefaultDurability = durability, .ChipsPerUnit = chipsPerUnit}});
    EXPECT_EQ(StaticUtil::GetRecoverValue(*GameItem::MakeCompetitorNew(1, left), 0), price)
        << chipsPerUnit << " chips, " << left << " of " << durability;
  }
}

TEST_F(StaticUtilTest, Durations) {
  // Weeks become days, 4 x 7 + 1 = 29, and numbers without a unit are skipped.
  const std::pair<const char*, TimeSpan> cases[] = {{"1d 2h 3m 4w 5s", {29, 2, 3, 5}},
                                                    {"1W", {7, 0, 0, 0}},
                                                    {"2h30m", {2, 30, 0}},
                                                    {"1.5m", {0, 1, 30}},
                                                    {"7 5s 300", {0, 0, 5}},
                                                    {"", {}},
                                                    {"none", {}}};
  for (const auto& [text, span] : cases) EXPECT_EQ(StaticUtil::StringToTimeSpan(text), span) << text;
  EXPECT_THROW(StaticUtil::StringToTimeSpan("5 m"), FormatError);
  EXPECT_THROW(StaticUtil::StringToTimeSpan("10000000d 10000000d"), std::out_of_range);  // each fits, not both
}

TEST_F(StaticUtilTest, EffectListsSkipWhatNamesNoRow) {
  TestTables::Set<TableHeader_ItemEffect>({{.ID = "12"}, {.ID = "NONE"}});
  GameItem::EffectRows rows;
  // One row comes out: NONE is skipped even though a row bears that ID, 99 has no row, and " 12"
  // adds nothing.
  StaticUtil::StringToItemEffect("none,12,NONE,99, 12,", rows);
  EXPECT_EQ(rows.size(), 1u);
}

TEST_F(StaticUtilTest, MoneyComesBeforeCashAndCashBeforeChips) {
  const TableHeader_Store_New4 money{.ID = 1, .IAPforIOS = 2, .IAPforGoogle = 1.5f, .Cash = 9};
  TestTables::Set({money});
  EXPECT_EQ(StaticUtil::GetPrice(money), 1.5f);
  EXPECT_EQ(StaticUtil::GetPrice({.Cash = 9, .Chip = 70}), 9);
  EXPECT_EQ(StaticUtil::GetPrice({.Chip = -1}), 0);
  EXPECT_EQ(StaticUtil::GetPriceType({.Chip = 70}), Enum_ItemType::Chip);
  EXPECT_EQ(StaticUtil::GetPriceType({}), Enum_ItemType::Max);
}

TEST_F(StaticUtilTest, AWeeklyWindowRepeatsOnItsWeekday) {
  // The 13th and the 27th are both Mondays; at 22:00 the window is already closed.
  const DateTime start(2024, 5, 13, 20), end(2024, 5, 13, 22);
  EXPECT_TRUE(StaticUtil::IsWeeklyEventTime({2024, 5, 27, 21}, start, end));
  EXPECT_FALSE(StaticUtil::IsWeeklyEventTime({2024, 5, 27, 22}, start, end));
  EXPECT_FALSE(StaticUtil::IsWeeklyEventTime({2024, 5, 28, 21}, start, end));
  EXPECT_FALSE(StaticUtil::IsWeeklyEventTime({2024, 5, 13, 21}, end, start));
}
