/*
 * Fills one ranking row with three players in turn and checks that nothing of the player before
 * remains. Activate takes the player, a place counted from zero and whether the row is the
 * player's own. The tests then read back the labels, the sprites and the flag's texture.
 */
#include "social/ranking/UIObjectRankChallenge.h"

#include <gtest/gtest.h>

#include "core/account/RankUserItem.h"
#include "engine/widgets/Picture.h"
#include "support/game/GameDriver.h"

namespace {

constexpr std::int64_t kMinute = 60LL * 10'000'000;

class UIObjectRankChallengeTest : public GameDriver {
 protected:
  UIObjectRankChallengeTest() {
    StartOffline();
    row = Spawn("<RankRowChallenge/>").GetComponent<UIObjectRankChallenge>();
  }

  static RankUserItem Archer(std::string nation, std::string facebookId, std::int64_t clearTicks) {
    RankUserItem archer;
    archer.NickName = "Ann";
    archer.Nation = std::move(nation);
    archer.FBUserID = std::move(facebookId);
    archer.SetStartTimeTicks(kMinute);
    // With 0 clear ticks the end equals the start, which the row shows as dashes instead of a
    // time.
    archer.SetEndTimeTicks(kMinute + clearTicks);
    return archer;
  }
  bool HasFlag() const { return Shown("loaderFlag").GetComponent<Picture>()->GetTexture() != nullptr; }

  Ref<UIObjectRankChallenge> row;
};

TEST_F(UIObjectRankChallengeTest, ARecycledRowShowsNothingOfThePlayerBefore) {
  row->Activate(Archer("kr", "111", 3 * kMinute), 0, false);
  Run(1);
  EXPECT_TRUE(HasFlag());
  EXPECT_EQ(TextOf("labelTime"), "3min 0s");
  EXPECT_EQ(SpriteOf("sprTop3"), "Ranking1st");

  // Place 3 reads as rank 4, the first one outside the top three, so the medal of the earlier
  // player has to go.
  row->Activate(Archer("", "222", 0), 3, true);
  Run(1);
  EXPECT_FALSE(HasFlag()) << "a player without a nation has no flag";
  EXPECT_EQ(row->ShownFacebookId(), "222") << "an answer for the player before is dropped";
  EXPECT_EQ(TextOf("labelRank"), "4");
  EXPECT_EQ(TextOf("labelTime"), "-D -H -M -S");
  EXPECT_FALSE(IsShown("objTop3"));
  EXPECT_TRUE(IsShown("objMyRank"));

  // A place of -1 means unranked. The labels are read without running on, so Activate must set
  // them at once.
  row->Activate(Archer("fr", "", 0), -1, false);
  EXPECT_EQ(TextOf("labelRank"), "-");
  EXPECT_EQ(row->ShownFacebookId(), "");
}

}  // namespace
