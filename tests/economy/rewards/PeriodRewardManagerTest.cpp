/*
 * Checks when timed rewards may be claimed and where a watched video leads. The manager joins a
 * reward type to a row through the key table, takes the period from that row, and compares it with
 * the last claim it was told of. The first fixture moves the clock to test these waits, while the
 * second counts the claims sent to a scripted server and the lines logged.
 */
#include "base/Clock.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/AllRows.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "support/core/TestTables.h"
#include "support/engine/Driver.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"

namespace {

using enum PeriodRewardType;

class PeriodRewardManagerTest : public Driver {
 protected:
  PeriodRewardManagerTest() {
    TestTables::LoadShipped();
    // The key row "FreeChip" leads to centre row 1 with its four hours, and "Video" to row 2 with
    // no wait. Initialize comes last, so that it meets these rows and not the shipped ones.
    TestTables::Set({TableHeader_RewardCenterKey{"FreeChip", 1}, {"Video", 2}});
    TestTables::Set({TableHeader_RewardCenter_New{.ID = 1, .PeriodTime = "4h"}, {.ID = 2, .PeriodTime = "0s"}});
    TestTables::Set(
        {TableHeader_Reward_NotCurrency{8, "VideoAd_FreeClassic", 3, "1h"}, {9, "VideoAd_FreeSpin", 0, "1h"}});
    rewards.Initialize();
  }

  PeriodRewardManager& rewards = PeriodRewardManager::Instance();
};

TEST_F(PeriodRewardManagerTest, ACenterRewardWaitsOutItsPeriod) {
  EXPECT_TRUE(rewards.IsAvailable(FreeChip));
  EXPECT_FALSE(rewards.IsAvailable(FreeRoulette)) << "it has no key row";

  // Both rewards are claimed now. Video is ready again at once, while FreeChip has 4 h − 2 h 30
  // min = 1 h 30 min left after the first step.
  rewards.UpdateRewardTicks({{{1, Clock::UtcNow()}, {2, Clock::UtcNow()}}});
  EXPECT_TRUE(rewards.IsAvailable(Video));
  Clock::Advance(TimeSpan(2, 30, 0));
  EXPECT_EQ(rewards.GetCooldownTime(FreeChip), TimeSpan(1, 30, 0));
  // This lands exactly on the four hours, so a period that has just ended already counts as over.
  Clock::Advance(TimeSpan(1, 30, 0));
  EXPECT_TRUE(rewards.IsAvailable(FreeChip));
}

TEST_F(PeriodRewardManagerTest, AFreeMatchBelongsToItsStageAndTheFreeSpinHasASwitch) {
  // Row 8 belongs to stage 3, so its claim starts the hour there, and stage 4 has no video of its
  // own.
  rewards.UpdateRewardTick({8, Clock::UtcNow()});
  EXPECT_EQ(rewards.GetCooldownTime(VideoAd_FreeClassic, 3), TimeSpan(1, 0, 0));
  EXPECT_TRUE(rewards.IsVideoRewardExist(VideoAd_FreeClassic, 3));
  EXPECT_FALSE(rewards.IsVideoRewardExist(VideoAd_FreeClassic, 4));

  // Only the text "1" switches the spin on; a word such as "on" leaves it off.
  for (const auto& [value, isOn] : {std::pair("1", true), {"0", false}, {"on", false}}) {
    TestTables::SetConfig("VideoFreeSpinOnOff", value);
    EXPECT_EQ(rewards.IsAvailable(VideoAd_FreeSpin), isOn) << value;
  }
}

class VideoRoutingTest : public GameDriver {};

// Of the four calls only Video has both a key and a centre row, so one claim goes out.
TEST_F(VideoRoutingTest, ACentreVideoClaimsItsRowAndOthersAreToldOrLogged) {
  StartEmpty();
  TestTables::Set({TableHeader_RewardCenterKey{"Video", 2}, {"FreeChipVideo", 3}});
  TestTables::Set({TableHeader_RewardCenter_New{.ID = 2, .PeriodTime = "0s"}});
  ScriptedPeer peer;
  peer.GoOnline();
  PeriodRewardManager& rewards = PeriodRewardManager::Instance();

  rewards.ExecuteVideoRewards(Video, {});
  rewards.ExecuteVideoRewards(FreeChipVideo, {});  // its centre row is missing
  rewards.ExecuteVideoRewards(VideoAd_FreeRush, {});
  rewards.ExecuteVideoRewards(FreeChip, {});
  Step(2);
  EXPECT_EQ(peer.Count(C2GSProtocol::RecvPeriodReward), 1);
  // Together the two counts allow a single line, and its type must begin with FreeChip. The rush
  // video therefore adds no line of this kind.
  EXPECT_EQ(CountLogged("ExecuteVideoRewards : "), 1);
  EXPECT_EQ(CountLogged("ExecuteVideoRewards : FreeChip"), 1);
}

}  // namespace
