/*
 * Checks loading of table packs and the lookups built on the loaded rows. Tests fill the tables
 * from a pack, from text, from the shipped data or from a few rows of their own, then ask
 * TableManager. Errors that a lookup or load reports are announced with ExpectError beforehand,
 * and ports are replaced through PerRun.
 */
#include "core/tables/TableManager.h"

#include <gmock/gmock.h>

#include "DataFolder.h"
#include "base/PerRun.h"
#include "base/Settings.h"
#include "core/ports/SchedulePort.h"
#include "core/ports/StorePort.h"
#include "core/tables/AllRows.h"
#include "core/tables/RandomGenerator.h"
#include "core/tables/pack/TableSheet.h"
#include "support/core/TestTables.h"
#include "support/engine/Driver.h"

namespace {

using namespace TableManager;
using testing::ElementsAre;
using testing::IsEmpty;

template <class T>
std::vector<T> Listed(std::span<const T> items) {
  return {items.begin(), items.end()};
}

class TableManagerTest : public Driver {
 protected:
  // Must match the password the packs are built with, or LoadTables returns false.
  TableManagerTest() { Settings::Set("table_pack_password", "secret"); }

  std::vector<TableSheet> sheets = TableSheet::ReadAll(std::filesystem::path(kDataFolder) / "tables");
};

TEST_F(TableManagerTest, LoadsAPackAndGoesOnPastAMissingTable) {
  ExpectError("Not Exist TableData >> Reward");
  // Works only while the sheets stand in the order of TableType, whose value serves as the index.
  sheets.erase(sheets.begin() + static_cast<int>(TableType::Reward));
  ASSERT_TRUE(LoadTables(BuildTablePack(sheets, "secret")));

  EXPECT_EQ(GetConfigValue<int>("ChallengeSaga_Stamina_Max"), 5);
  EXPECT_EQ(GetData<TableHeader_ItemBase>(1)->EffectID, "none");
  EXPECT_FALSE(GetData<TableHeader_Reward>(1));
}

TEST_F(TableManagerTest, APackThatDoesNotOpenIsReportedOnce) {
  ExpectError("table_pack_password");
  EXPECT_FALSE(LoadTables(BuildTablePack(sheets, "another")));
}

TEST_F(TableManagerTest, AHeldRowOutlivesAReload) {
  TestTables::LoadShipped();
  const auto bow = GetData<TableHeader_ItemBase>(1);
  TestTables::LoadShipped();
  EXPECT_NE(bow, GetData<TableHeader_ItemBase>(1));
  EXPECT_EQ(bow->ItemDisplayName, GetData<TableHeader_ItemBase>(1)->ItemDisplayName);
}

TEST_F(TableManagerTest, ConvertsConfigurationValues) {
  LoadFromStream("CommonConfig", "zero;0;minus;-1;two;2;big;9000000000;half;0.5;word;abc;");
  // Only a number above zero is true; a missing key counts as false.
  EXPECT_FALSE(GetConfigValue<bool>("zero") || GetConfigValue<bool>("minus") || GetConfigValue<bool>("missing"));
  EXPECT_TRUE(GetConfigValue<bool>("two"));
  EXPECT_EQ(GetConfigValue<int64_t>("big"), 9'000'000'000);
  EXPECT_EQ(GetConfigValue<float>("half"), 0.5f);
  // Keys are case-sensitive, so this one is missing and gives 0, while a value that is present but
  // no number throws.
  EXPECT_EQ(GetConfigValue<int>("Two"), 0);
  EXPECT_THROW(GetConfigValue<int>("word"), FormatError);
}

TEST_F(TableManagerTest, ScoreGroupsKeepTableOrder) {
  ExpectError("Not Exist Score Group ID 3");
  // Group 1 holds the scores 10, 10, 7 in table order. Sorted by ID (3, 4, 9) they would be 10, 7,
  // 10, and index 2 would give 10 instead of 7.
  TestTables::Set<TableHeader_TargetScoreAreaGroup>({{9, 1, 10}, {2, 2, 99}, {3, 1, 10}, {4, 1, 7}});
  EXPECT_EQ(GetScore(1, 2), 7);
  EXPECT_EQ(GetScore(1, 3) + GetScore(1, -1), 0);

  int min = 8, max = 8;
  GetScoreRange(1, min, max);
  EXPECT_EQ(std::pair(min, max), std::pair(7, 10));
  // The indexes are appended: the 5 stays, and 0 and 1 are the places that score 10.
  std::vector<int> rings = {5};
  GetScoreIndex(rings, 1, 10);
  EXPECT_THAT(rings, ElementsAre(5, 0, 1));

  EXPECT_EQ(GetScore(3, 0), 0);
}

TEST_F(TableManagerTest, TheSeedAndTheRoundPickTheTargetGroup) {
  TestTables::Set<TableHeader_TargetGroup>({{1, 7, 70}, {2, 8, 80}, {3, 9, 90}, {4, 7, 71}});
  RandomGenerator random;
  random.Init(42, 5);

  EXPECT_THAT(Listed(GetTargetIDs("7", random, 3)), ElementsAre(70, 71));
  // The same draw picks the group: 0, 1 or 2 gives 70, 80 or 90. Rounds 5 to 7 go past the five
  // values of Init and wrap.
  for (int round = 0; round < 8; ++round) {
    EXPECT_EQ(GetTargetIDs("7,8,9", random, round).front(), 70 + 10 * random.GetRange(round, 0, 3));
  }
  for (const char* nothing : {"", "x", "0"}) EXPECT_TRUE(GetTargetIDs(nothing, random, 0).empty()) << nothing;
}

TEST_F(TableManagerTest, StoreLookups) {
  ExpectError("Not Exist Store item ID!! >> 6");
  TestTables::Set<TableHeader_ItemBase>({{.ID = 5, .ItemType = Enum_ItemType::Cash}});
  TestTables::Set<TableHeader_Store_New4>(
      {{.ID = 1, .ItemTableID = 5, .IAPforGoogle = 0.99f, .Amount = 5, .DisplayOption = 1, .ProductID = "cash5"},
       {.ID = 2, .ItemTableID = 5, .Amount = 1, .ProductID = "none"},
       {.ID = 3, .ItemTableID = 5, .Amount = 1},
       {.ID = 4, .ItemTableID = 6, .DisplayOption = 1}});

  // Three offers sell item 5, but only the first has DisplayOption 1; the fourth is displayed, but
  // its item 6 does not exist.
  ASSERT_EQ(GetStoreItems(Enum_ItemType::Cash).size(), 1u);
  // A single item is preferred to the offer of five, though it is not displayed.
  EXPECT_EQ(TableDataManager::GetShopDataForRecover(5)->ID, 2);
  EXPECT_EQ(GetInAppItemID("cash5"), 1);

  const auto product = GetData<TableHeader_Store_New4>(1);
  EXPECT_THAT(GetInAppItems(), ElementsAre(product));
  EXPECT_EQ(GetIAPValue(nullptr), "-");
  // The table's price serves until the store port gives a formatted one.
  EXPECT_EQ(GetIAPValue(product), "$0.99");
  PerRun<StorePort>().GetStoreProductFormatedPrice = [](const std::string&) { return "1,09 €"; };
  EXPECT_EQ(GetIAPValue(product), "1,09 €");
}

TEST_F(TableManagerTest, ItemsFindTheirIconAndModel) {
  TestTables::LoadShipped();
  TestTables::Put(TableHeader_ItemEffect{.ID = "plain", .EffectType = Enum_EffectType::Power});
  TestTables::Put(TableHeader_ItemEffect{.ID = "calm", .EffectType = Enum_EffectType::WindBreak});
  // The effect named lost has no row and is skipped, and plain does not decide the icon; calm, a
  // WindBreak, gives IconWind, with Big added by the last argument.
  TestTables::Put(TableHeader_ItemBase{.ID = 90001, .EffectID = "plain,lost,calm"});

  EXPECT_EQ(GetItemSprIcon(Enum_ItemType::Chip, 0, true), "IconChipBig");
  EXPECT_EQ(GetItemSprIcon(Enum_ItemType::Chip, 1001, false), "IconScope");
  EXPECT_EQ(GetItemSprIcon(Enum_ItemType::Chip, 90001, true), "IconWindBig");
  EXPECT_EQ(GetItemSprIcon(Enum_ItemType::Chip, 90002, true), "");
  EXPECT_TRUE(GetItemShapeData<TableHeader_ArrowResource>(501));
  EXPECT_FALSE(GetItemShapeData<TableHeader_ArmResource>(501));
}

TEST_F(TableManagerTest, RankingsCoverRangesOfLeagues) {
  // Both ends of 1~10 belong to the range; league 12 is in none and gives Max.
  LoadFromStream("RankingProperty", "1;Challenge;1w;Monday;1~10;2;ArcheryPoint;1w;Monday;11;");
  EXPECT_EQ(GetRankingType(10), Enum_RankingType::Challenge);
  EXPECT_EQ(GetRankingType(11), Enum_RankingType::ArcheryPoint);
  EXPECT_EQ(GetRankingType(12), Enum_RankingType::Max);
}

TEST_F(TableManagerTest, EventStagesRegisterTheirRules) {
  std::vector<std::string> rules;
  // Must be in place before Set, which registers the rules while it loads the rows.
  PerRun<SchedulePort>().LoadData = [&](const std::string& key, const std::string& rule) {
    rules.push_back(key + "=" + rule);
  };
  TestTables::Set<TableHeader_RandomStageData>({{.ID = 101,
                                                 .ExposureRule = "weekends",
                                                 .EntryFee = 100,
                                                 .RentFee = 20,
                                                 .HistoryType = Enum_PlayHistoryType::Rush}});

  EXPECT_THAT(rules, ElementsAre("TableHeader.TableHeader_RandomStageData_101=weekends"));
  EXPECT_THAT(GetRandomStagesExposureIDList(Enum_PlayHistoryType::Bingo), IsEmpty());
  // Twice both fees: 2 * (100 + 20) = 240. Stage 102 has no row and gives 0.
  EXPECT_EQ(GetRewardChip(GetData<TableHeader_RandomStageData>(101)), 240);
  EXPECT_EQ(GetRewardChip(GetData<TableHeader_RandomStageData>(102)), 0);
}

TEST_F(TableManagerTest, TwoEmoticonsOfOneTypeStopTheLoad) {
  // The IDs differ, but both rows keep the same default type.
  EXPECT_THROW(TestTables::Set<TableHeader_EmoticonData>({{.ID = 1}, {.ID = 2}}), TableError);
}

}  // namespace
