/*
 * Tests the reading of a single CSV table and the rules that hold within and between tables. The
 * rule tests first ask that the shipped tables show no fault, then break one thing at a time in
 * memory and look for the message it should cause; the files on disk are not touched. ReadAll
 * gives the sheets in the order of TableType, so a test casts a type to an index to find the sheet
 * it replaces.
 */
#include "content/tables/TableRules.h"

#include <gmock/gmock.h>

#include "DataFolder.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "core/tables/pack/TableSheet.h"

namespace {

using testing::HasSubstr;

const std::filesystem::path kTables = std::filesystem::path(kDataFolder) / "tables";

TEST(TableSheetTest, DropsNotesAndWritesNoLineBreaks) {
  // The column marked with # goes, and its cell x;y with it. The quoted 1,2 stays one cell and the
  // empty Value1 becomes none, so the rows give "a;1,2;" and "b;none;" and run together without
  // their line ends.
  const TableSheet sheet(TableType::CommonConfig, "ID,#Why,Value1\r\na,x;y,\"1,2\"\r\nb,,\r\n", "t.csv");
  EXPECT_EQ(sheet.PackText(), "a;1,2;b;none;");
}

TEST(TableSheetTest, NamesTheLineOfAFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "t.csv:1: the header must be ID,ShopCategoryType,AssetID"},
      {"ID,AssetID,ShopCategoryType\n", "t.csv:1: the header must be"},
      {"ID,ShopCategoryType,AssetID\n1,Cash\n", "t.csv:2: 2 cells under 3 columns"},
      {"ID,ShopCategoryType,AssetID\n1.5,Cash,a\n", "t.csv:2: ID must be a whole number"},
      {"ID,ShopCategoryType,AssetID\n1,0,a\n", "t.csv:2: ShopCategoryType must be one of Special"},
      {"ID,ShopCategoryType,AssetID\n1,Cash,a;b\n", "t.csv:2: AssetID must be a text without"},
      {"ID,ShopCategoryType,AssetID\n1,Cash,a\n01,Chip,b\n", "t.csv:3: the ID 1 is used twice"}};
  for (const auto& each : cases) {
    // The constructor itself throws, so a sheet with one of these faults does not come into being.
    EXPECT_THAT([&] { TableSheet(TableType::StoreCategory_New, each.first, "t.csv"); },
                testing::ThrowsMessage<CsvError>(HasSubstr(each.second)));
  }
}

TEST(TableRulesTest, TheShippedTablesKeepTheRules) {
  // The tests below change these same tables, so an empty list here means that the faults they
  // find come from their changes.
  EXPECT_THAT(CheckTableRules(TableSheet::ReadAll(kTables)), testing::IsEmpty());
}

// A fixed venue with the given clocks, set count and turns ("turn time,round time,sets,turns").
std::string Venue(const char* id, const char* clocks, const char* entryFee = "100") {
  // The clocks arrive as one string but fill four cells. One comma more or less would shift the
  // columns after them, and the sheet would be refused for its cell count before any rule ran.
  return Format(
      "{0},1,1,0,{1},0,0,0,0,ScoreCount,ScoreHigher,Increase,ShootOff,0,0,{2},1,6,2,10,20,,ScoreCount,1,2,3,"
      "0.1,0.5,0,9,0,\"2,6\",0,10,0,0,0",
      id, entryFee, clocks);
}

TEST(TableRulesTest, FindsARowThatBreaksOne) {
  using enum TableType;
  // Each row is added to its table, and 90002 is an id the tables lack, so references to it must
  // fail. The medals need arithmetic: with balloons of 10, six arrows can score 30 or 40 but
  // nothing between, so 36, 38 and 40 are won together at 40, while two arrows end at 20, short of
  // 30. For the clocks, exactly one of turn and round time may be above 0: "20,30" and "0,0" both
  // fail.
  const std::tuple<TableType, std::string, const char*> cases[] = {
      {TargetGroup, "90001,1,90002", "TargetData has no row 90002"},
      {RoundFactorGroup, "90001,1,1,0,0,0,\"0,90002\",0", "TargetGroup has no group 90002"},
      {ItemDetail_Package, "90001,\"1,1,501\"", "the item 501 needs a count"},
      {Reward_NotCurrency, "90001,VideoAd_FreeSpin,0,30", "unit letter"},
      {CommonConfig, "Typo,1O,", "must be a whole number"},
      {AccountCreateReward, "2,0,0,0,1,501,1001,1501,", "exactly one row"},
      {ItemBase, "400,Equipment,Arrow,Standard,,,,,0,0,0,1,0,1", "lowest id"},
      {ItemBase, "400,Equipment,Bow,Standard,,,,,50,500,0,1,0,2", "needs a store row"},
      {ItemBase, "400,Equipment,Bow,Standard,,,,,0,0,0,1,21,2", "RequiredLevel is above the last UserLevel"},
      {ItemEffect, "Blind,Zoom,Effect_Zoom,0,0,Play", "Zoom or AimingSpeed Value must be above 0"},
      {ItemEffect, "Stuck,AimingSpeed,Effect_AimingSpeed,0,0,Play", "Zoom or AimingSpeed Value must be above 0"},
      {Store_New4, "90001,4001,0,0,5,0,1,1,0,1,0,,,0,0,0,ArrowCountAdd,", "needs exactly one row"},
      {ChallengeSagaData, "90001,1,,,,,,,,0,1,Count,3,20,10,30,Intro,0,0,0,0", "bronze <= silver"},
      {ChallengeSagaData, "90001,1,,,,,,,,0,1,Count,3,10,20,30,Intro,2,0,0,0", "is a wall"},
      // Only balloons of 10: bronze and silver fall to the score that takes gold, or no arrows reach gold at all.
      {ChallengeSagaData, "90001,2,,,,,,,,0,1,Count,6,36,38,40,Intro,0,0,0,0",
       "the medal of 36 is only won by a score that also wins the medal of 38"},
      {ChallengeSagaData, "90001,2,,,,,,,,0,1,Count,6,20,35,40,Intro,0,0,0,0", "the medal of 35 is only won"},
      {ChallengeSagaData, "90001,2,,,,,,,,0,1,Count,2,10,20,30,Intro,0,0,0,0",
       "no score the stage allows reaches the medal of 30"},
      {ChallengeSagaData, "90001,2,,,,,,,,0,1,Time,30,61,63,70,Intro,0,0,0,0", "the medal of 61 is only won"},
      {PvPStageInfo_New3, Venue("150", "20,0,3,Single"), "range of another kind"},
      {PvPStageInfo_New3, Venue("99", "20,30,3,Single"), "one clock"},
      {PvPStageInfo_New3, Venue("99", "0,0,3,Single"), "one clock"},
      {PvPStageInfo_New3, Venue("99", "0,30,3,Concurrent"), "a rush is one set"},
      {PvPStageInfo_New3, Venue("99", "20,0,3,Single", "99000"), "no chip pack covers the fee of 99000 chips"},
      {RandomStagePreset, "90,1,3,,20,ScoreCount,ScoreHigher,Increase,ShootOff,20,30,1,Single,5", "one clock"},
      {BingoStagePreset, "90,1,1002,\"0,4,0\",100,,20,Bingo,Bingo,Increase,Draw,20,0,3,Concurrent,1",
       "a rush is one set"},
      {RandomStageData, "201,1,101,1,,,,,0,10,0,0,0,0,10,20,ScoreCount,1,2,3,0.1,0.5,0,0,0", "range of another kind"},
      {UserLevel, "21,100,0", "RequireExp must rise"}};
  for (const auto& [table, row, fault] : cases) {
    // Read anew for each case, so that one broken row cannot cause the fault expected of the next.
    std::vector<TableSheet> sheets = TableSheet::ReadAll(kTables);
    TableSheet& sheet = sheets[static_cast<size_t>(table)];
    // The old sheet still names the file to read while the new one is built, and is overwritten
    // only afterwards. The new source name lets the check below tie the fault to this table.
    sheet = TableSheet(table, Files::Read(sheet.Source()) + "\n" + row, "changed.csv");
    // One message must hold both texts. Further messages are allowed, since one row may break
    // several rules.
    EXPECT_THAT(CheckTableRules(sheets),
                testing::Contains(testing::AllOf(HasSubstr("changed.csv:"), HasSubstr(fault))));
  }
}

TEST(TableRulesTest, WantsAVenueForFriendChallenges) {
  std::vector<TableSheet> sheets = TableSheet::ReadAll(kTables);
  // The flag is cleared in all three kinds of venue before the check, as the rule looks for an
  // open one among them.
  for (const TableType table : {TableType::PvPStageInfo_New3, TableType::RandomStageData, TableType::BingoStageData}) {
    TableSheet& sheet = sheets[static_cast<size_t>(table)];
    // The friend flag is the last column but one.
    std::string text;
    for (const std::string& line : Text::Split(Files::Read(sheet.Source()), '\n')) {
      // Drops the empty piece that Split leaves after a final line break.
      if (line.empty()) continue;
      // Counts columns from the end, which works only while the last two cells hold no quoted
      // commas. In "7,x,1,5" the last comma stands before 5 and the flag's before 1, so the line
      // becomes "7,x,0,5".
      const size_t last = line.rfind(',');
      const size_t flag = line.rfind(',', last - 1);
      // The condition covers the whole sum to its right: the first line, the header, is copied as
      // it is, and later lines get the new flag.
      text += text.empty() ? line : line.substr(0, flag) + ",0" + line.substr(last);
      text += '\n';
    }
    sheet = TableSheet(table, text, "changed.csv");
  }
  EXPECT_THAT(CheckTableRules(sheets), testing::Contains(HasSubstr("no venue is open to friend challenges")));
}

TEST(TableRulesTest, FindsAValueThatBreaksOne) {
  using enum TableType;
  // Each change is a pair of old and new text. The commas around a number make it match a whole
  // cell, so 102 is not found inside a longer number.
  const std::tuple<TableType, std::vector<std::pair<const char*, const char*>>, const char*> cases[] = {
      {CommonConfig, {{"CustomizedShopLineUp,0,", "CustomizedShopLineUp,1,"}}, "line-up must be 0"},
      {ProgressiveVideoAds, {{",102,", ",101,"}, {",104,", ",101,"}, {",106,", ",101,"}}, "must pay cash"},
      {CommonConfig, {{"TutorialPvPID,2,", "TutorialPvPID,42,"}}, "PvPStageInfo_New3 has no row 42"},
      {CommonConfig, {{"TutorialPvPID,2,", "TutorialPvPID,11,"}}, "the first match is a classic one"}};
  for (const auto& [table, changes, fault] : cases) {
    std::vector<TableSheet> sheets = TableSheet::ReadAll(kTables);
    TableSheet& sheet = sheets[static_cast<size_t>(table)];
    std::string text = Files::Read(sheet.Source());
    // Changes apply one after another, each to the result of the last. If the old text is no
    // longer in the table, nothing changes, no fault arises and the case fails, so a stale case
    // does not go unnoticed.
    for (const auto& [from, to] : changes) text = Text::Replace(text, from, to);
    sheet = TableSheet(table, text, "changed.csv");
    EXPECT_THAT(CheckTableRules(sheets), testing::Contains(HasSubstr(fault)));
  }
}

}  // namespace
