/*
 * Checks how a reward widget turns texts such as "4~10,912" into a range of ranks, an amount and
 * an icon. Tier replaces the whole table with a single row, ID 77, and must run before SetData(77)
 * looks that row up. The labels start as "?", so a group the widget skipped can be told from one
 * it filled.
 */
#include "social/ranking/UIObjectRankReward.h"

#include <gtest/gtest.h>

#include "core/tables/SocialRows.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"

namespace {

class UIObjectRankRewardTest : public GameDriver {
 protected:
  UIObjectRankRewardTest() {
    StartEmpty();
    std::string groups;
    // The widget's parts are numbered from 1 to 4, matching Reward1 to Reward4 of the table row.
    for (int i = 1; i <= 4; ++i) {
      groups += Format(R"(<Label id="labelGroup{0}" text="?"/><Label id="labelReward{0}" text="?"/>
                          <Sprite id="sprReward{0}" sprite="IconStar"/>)",
                       i);
    }
    reward = Spawn(Format(R"(<Widget component="UIObjectRankReward">{0}</Widget>)", groups))
                 .GetComponent<UIObjectRankReward>();
  }

  static void Tier(std::string first, std::string second = "4~10,912") {
    TestTables::Set({TableHeader_DetailInfoAndReward{.ID = 77,
                                                     .Reward1 = std::move(first),
                                                     .Reward2 = std::move(second),
                                                     .Reward3 = "11~20",
                                                     .Reward4 = "1~1,999"}});
  }

  Ref<UIObjectRankReward> reward;
};

TEST_F(UIObjectRankRewardTest, GroupsShowTheirRanksAndPay) {
  Tier("1~1,931");
  reward->SetData(77);
  // A range with equal ends, "1~1", shrinks to one number, while "4~10" is shown with a hyphen.
  EXPECT_EQ(TextOf("labelGroup1"), "1");
  // The part after the comma is the key of a reward, not an amount: 931 shows as 20 in cash and
  // 912 as 2,000 chips.
  EXPECT_EQ(TextOf("labelReward1"), "20");
  EXPECT_EQ(SpriteOf("sprReward1"), "IconCash");
  EXPECT_EQ(TextOf("labelGroup2"), "4-10");
  EXPECT_EQ(TextOf("labelReward2"), "2,000");
  EXPECT_EQ(SpriteOf("sprReward2"), "IconChip");
  // A group without its reward part, or with a reward row that does not exist, is skipped.
  EXPECT_EQ(TextOf("labelGroup3"), "?");
  EXPECT_EQ(TextOf("labelGroup4"), "?");
}

TEST_F(UIObjectRankRewardTest, ATierWithoutRewardsShowsNone) {
  // A text with neither a range nor a key must leave its group untouched, like the incomplete
  // groups above.
  Tier("none", "none");
  reward->SetData(77);
  for (const char* label : {"labelGroup1", "labelReward1", "labelGroup2"}) EXPECT_EQ(TextOf(label), "?") << label;
}

}  // namespace
