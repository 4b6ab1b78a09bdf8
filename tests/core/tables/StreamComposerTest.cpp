/*
 * Feeds small texts to TableManager::LoadFromStream and checks the rows that come out. Each test
 * loads by table name, then reads back through the typed lookups, so tables left in place affect
 * the next load, and the order of loads is itself tested.
 */
#include "core/tables/StreamComposer.h"

#include <gmock/gmock.h>

#include "core/tables/AllRows.h"
#include "core/tables/TableManager.h"
#include "support/base/TemporaryHome.h"

namespace {

using TableManager::GetData;
using TableManager::GetRows;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StreamComposerTest : public testing::Test {
 protected:
  static void Compose(std::string_view name, std::string_view text) { TableManager::LoadFromStream(name, text); }

  TemporaryHome home;
};

TEST_F(StreamComposerTest, CutsAtSemicolonsAndNowhereElse) {
  // The mark at the front is dropped, and the line break is part of the third column. The last two
  // columns do not fill a row of three, so one row remains.
  Compose("Relationship", "\xEF\xBB\xBFx;a;b\n2;c;d");
  ASSERT_EQ(GetRows<TableHeader_Relationship>().size(), 1u);
  EXPECT_EQ(GetData<TableHeader_Relationship>("x")->DetailClass, "b\n2");

  // Spaces round a number are ignored, and an enum may be given by name or number: Bingo and 4 are
  // equal.
  Compose("ModeUnlockLevel_New2", "2;Bingo; 7 ;\n1;4;9;");
  const auto rows = GetRows<TableHeader_ModeUnlockLevel_New2>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->LV, 7);
  EXPECT_EQ(rows[1]->ID, 1);
  EXPECT_EQ(rows[0]->GameMode, rows[1]->GameMode);
}

TEST_F(StreamComposerTest, AByteOrderMarkSelectsUtf16) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes. The last four bytes are the surrogates D83C DFF9, one
  // character.
  Compose("CommonConfig", "\xFF\xFEk\0;\0\x3C\xD8\xF9\xDF"sv);
  EXPECT_EQ(TableManager::GetConfigValue<std::string>("k"), "🏹");
}

TEST_F(StreamComposerTest, ABadTableIsRefusedWhole) {
  const std::pair<const char*, const char*> cases[] = {{"1;Rush;;", "Int32 : empty table column"},
                                                       {"1;Rush;many;", "Int32 : empty table column"},
                                                       {"1;Rush;99999999999;", "out of range"},
                                                       {"1;rush;1;", "not a member"},
                                                       {"1;Rush;1;1;Bingo;2;", "two rows with the ID 1"}};
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Compose("ModeUnlockLevel_New2", each.first); },
                ThrowsMessage<TableError>(HasSubstr(each.second)));
    // Even in the last case, whose first row is good, nothing is kept.
    EXPECT_FALSE(TableDataManager::GetForm<TableHeader_ModeUnlockLevel_New2>());
  }

  // An unknown name is passed over, but an empty table still takes its name, so loading it again
  // throws.
  Compose("NoSuchTable", "1;");
  Compose("UserLevel", "");
  EXPECT_THAT([] { Compose("UserLevel", ""); }, ThrowsMessage<TableError>("TableName Duplicated name:UserLevel"));
}

TEST_F(StreamComposerTest, AMotherTableFillsOnlyChildRowsLoadedBeforeIt) {
  constexpr char kRelationship[] = "Package;ItemBase;ItemDetail_Package;";
  constexpr char kItem[] = "7;Package;none;none;Name;Icon;none;Desc;0;0;0;99;0;0;";
  constexpr char kPackage[] = "7;1,2;";

  Compose("Relationship", kRelationship);
  Compose("ItemBase", kItem);
  Compose("ItemDetail_Package", kPackage);
  EXPECT_EQ(GetData<TableHeader_ItemDetail_Package>(7)->ItemIDAndCounts, "1,2");
  EXPECT_EQ(GetData<TableHeader_ItemDetail_Package>(7)->MaxAmount, 0);

  TableManager::Clear();
  Compose("Relationship", kRelationship);
  Compose("ItemDetail_Package", kPackage);
  // Now the child row exists, so the mother row fills it, and both lookups give the same row.
  Compose("ItemBase", kItem);
  EXPECT_EQ(GetData<TableHeader_ItemDetail_Package>(7)->MaxAmount, 99);
  EXPECT_EQ(GetData<TableHeader_ItemBase>(7), GetData<TableHeader_ItemDetail_Package>(7));
}

}  // namespace
