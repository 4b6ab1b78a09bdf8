/*
 * Checks how RankingManager sorts rows, when it lets a request through and which own row it
 * returns for a season. The manager is reached through Instance, and the fixture puts a scripted
 * peer online before each test. Time passes through Clock::Advance, so a minute's wait costs no
 * real time.
 */
#include "base/Clock.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "social/ranking/RankingManager.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"

namespace {

using enum Enum_RankingType;

class RankingManagerTest : public GameDriver {
 protected:
  RankingManagerTest() {
    StartEmpty();
    peer.GoOnline();
  }

  static RankUserItem Row(int64_t id, int chips, int64_t clearTicks) {
    RankUserItem row;
    row.SessionID = id;
    row.Chip = chips;
    row.PreviousClearTick = clearTicks;
    row.PeriodKey = 12;
    return row;
  }

  ScriptedPeer peer;
  RankingManager& rankings = RankingManager::Instance();
};

TEST_F(RankingManagerTest, EachRankingHasItsOwnOrder) {
  UserManager::LocalPlayer()->SessionID = 1;
  // Player 1 has 50 chips and 0 ticks. Challenge sorts by ticks with 0 last: 300, 700, 0, so
  // player 1 is third. Global chips sort downwards: 90, 50, 10, so player 1 is second.
  for (const auto& [type, rank] : {std::pair(Challenge, 3), {WinningChipsGlobal, 2}, {ArcheryPoint, 1}}) {
    rankings.SetRankData(type, {Row(1, 50, 0), Row(2, 90, 700), Row(3, 10, 300)});
    const auto sorted = rankings.GetRankData(type);
    EXPECT_EQ(rankings.GetMyRanking(type), rank) << EnumName(type);
    // The rows are chosen so that the id in front equals player 1's rank, which lets one number
    // serve both checks.
    EXPECT_EQ(sorted->front().SessionID, rank);
  }
  // No rows were set for this type, so there is no rank to give.
  EXPECT_EQ(rankings.GetMyRanking(WinningChipsFriend), -1);
}

TEST_F(RankingManagerTest, RequestsWaitForTheSeasonsEndOrAFullMinute) {
  EXPECT_FALSE(rankings.RequestRankRecord(Challenge));
  rankings.SetRankProperty({{Challenge, Clock::UtcNow().AddSeconds(60).Ticks(), 12}});
  // Exactly 60 seconds on, the clock stands at the season's end and both calls still refuse; the
  // 61st second lets them through.
  Clock::Advance(TimeSpan(0, 0, 60));
  EXPECT_FALSE(rankings.RequestRankRecord(Challenge));
  EXPECT_FALSE(rankings.SetRankProperty(false));
  Clock::Advance(TimeSpan(0, 0, 1));
  EXPECT_TRUE(rankings.RequestRankRecord(Challenge));
  EXPECT_TRUE(rankings.SetRankProperty(false));
}

TEST_F(RankingManagerTest, OwnRowsFollowTheSeason) {
  rankings.SetRankProperty({{Challenge, 0, 12}, {WinningChipsMyLeague, 0, 12}});
  // Both rows have the same player and period, and the later one counts, hence 60 chips below.
  rankings.SetMyItem({Row(1, 50, 0), Row(1, 60, 0)});
  rankings.SetMyItemChallengeStart(5);
  // A start already noted for the season is kept, so 5 stays.
  rankings.SetMyItemChallengeStart(6);
  EXPECT_EQ(rankings.GetMyItem(WinningChipsMyLeague, 12)->Chip, 60);
  EXPECT_EQ(rankings.GetMyItem(Challenge, 12)->GetStartTimeTicks(), 5);

  // Moving to period 13 gives a blank own row and drops the one of period 12.
  rankings.SetRankProperty({{Challenge, 0, 13}});
  EXPECT_EQ(rankings.GetMyItem(Challenge, 13)->Chip, 0);
  EXPECT_FALSE(rankings.GetMyItem(Challenge, 12));
}

}  // namespace
