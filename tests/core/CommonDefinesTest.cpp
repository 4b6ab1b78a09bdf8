/*
 * Checks small text helpers for item lists, material tags and analytics labels. The first two
 * tests run on the Driver fixture, whose ExpectError names an error the test expects to be logged;
 * the label test needs no fixture.
 */
#include "core/ColliderTags.h"
#include "core/tables/CellText.h"

#include <gmock/gmock.h>

#include "core/analytics/AnalyticsDefine.h"
#include "support/engine/Driver.h"

namespace {

using namespace CommonDefines;
using testing::ElementsAre;
using testing::Pair;

class CommonDefinesTest : public Driver {};

TEST_F(CommonDefinesTest, ReadsItemsAndCounts) {
  ExpectError("Not Pair ItemID and Counts");
  EXPECT_THAT(*GetItemIDandCounts("5,1,7,20"), ElementsAre(Pair(5, 1), Pair(7, 20)));
  for (const char* nothing : {"", "none", "0"}) EXPECT_FALSE(GetItemIDandCounts(nothing));
  // The 7 has no count, so it is dropped and the pair before it is kept.
  EXPECT_THAT(*GetItemIDandCounts("5,1,7"), ElementsAre(Pair(5, 1)));
}

TEST_F(CommonDefinesTest, OnlyExactTagsNameAMaterial) {
  EXPECT_EQ(GetMatIndex("wood"), 3);
  for (const char* tag : {"Ground", "Max", "2", "target"}) EXPECT_EQ(GetMatIndex(tag), 0) << tag;
}

TEST(AnalyticsDefineTest, BuildsActionsAndLabels) {
  using namespace AnalyticsDefine;
  EXPECT_EQ(GetAcionValue(Category::TimeRaceEnd, 3), "Stage3");
  EXPECT_EQ(GetAcionValue(Category::Store, "Cash"), "Cash");
  // Store takes its action as text; a number gives an empty one.
  EXPECT_EQ(GetAcionValue(Category::Store, 3), "");
  EXPECT_EQ(GetLabelValue(Category::ClassicEnd, PlayTypeLabelValue::AI, WinLoseLabelValue::win, 2), "1_win_ext");
  EXPECT_EQ(GetLabelValue(Category::ChallengeEnd, PlayTypeLabelValue::AI, WinLoseLabelValue::fail, 2), "fail_2");
}

}  // namespace
