/*
 * Checks the reward that the season notice advertises, as an amount and an icon. Each test fills
 * three linked tables, in which a season names a tier and the tier's text names a reward row, and
 * then opens the popup. The tables must be set before Show, so that the popup finds them when it
 * comes up.
 */
#include "lobby/timerace/PanelPopupTimeAttackNoti.h"

#include <gtest/gtest.h>

#include "core/tables/RewardRows.h"
#include "core/tables/SocialRows.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"

namespace {

using Season = TableHeader_RankingProperty;
using Tier = TableHeader_DetailInfoAndReward;

class PanelPopupTimeAttackNotiTest : public GameDriver {
 protected:
  void SetUp() override { StartOffline(); }

  void Show() {
    UIPopupPanelManager::PlayPopup(&Panel("PanelPopupTimeAttackNoti"));
    WaitFor("PanelPopupTimeAttackNoti/btnOk");
  }
};

// The last season row that pays wins; one whose tier pays nothing, or names no reward at all, is passed over.
TEST_F(PanelPopupTimeAttackNotiTest, TheRewardComesFromTheLastSeasonThatPays) {
  // The number after the comma is the reward's ID: tier 1 leads to reward 1, which pays 25 cash,
  // and tier 2 to reward 2, which pays nothing. Tier 3 holds no such pair, and tier 4 asks for
  // 999, which has no row. Seasons 4, 3 and 2 therefore yield nothing, and season 1 supplies the
  // 25.
  TestTables::Set({Tier{.ID = 1, .Reward1 = "1~1,1"}, Tier{.ID = 2, .Reward1 = "1~1,2"},
                   Tier{.ID = 3, .Reward1 = "none"}, Tier{.ID = 4, .Reward1 = "1~1,999"}});
  TestTables::Set({TableHeader_Reward{.ID = 1, .Cash = 25}, TableHeader_Reward{.ID = 2}});
  TestTables::Set(
      {Season{.ID = 1, .RankingType = Enum_RankingType::Challenge, .DetailInfoAndRewardIDs = "1"},
       Season{.ID = 2, .RankingType = Enum_RankingType::Challenge, .DetailInfoAndRewardIDs = "2"},
       Season{.ID = 3, .RankingType = Enum_RankingType::Challenge, .DetailInfoAndRewardIDs = "3"},
       Season{.ID = 4, .RankingType = Enum_RankingType::Challenge, .DetailInfoAndRewardIDs = "4"},
       Season{.ID = 5, .RankingType = Enum_RankingType::WinningChipsGlobal, .DetailInfoAndRewardIDs = "1"}});
  Show();
  EXPECT_EQ(TextOf("PanelPopupTimeAttackNoti/labelReward"), "25");
  EXPECT_EQ(SpriteOf("PanelPopupTimeAttackNoti/sprReward"), "IconCashBig");
}

TEST_F(PanelPopupTimeAttackNotiTest, ChipsShowWhenNoCashIsPaid) {
  TestTables::Set({Tier{.ID = 1, .Reward1 = "1~3,1"}});
  // Cash stays unset here, so the chips are shown with their own icon and a thousands separator.
  TestTables::Set({TableHeader_Reward{.ID = 1, .Chip = 12000}});
  TestTables::Set({Season{.ID = 1, .RankingType = Enum_RankingType::Challenge, .DetailInfoAndRewardIDs = "1"}});
  Show();
  EXPECT_EQ(TextOf("PanelPopupTimeAttackNoti/labelReward"), "12,000");
  EXPECT_EQ(SpriteOf("PanelPopupTimeAttackNoti/sprReward"), "IconChipBig");
}

}  // namespace
