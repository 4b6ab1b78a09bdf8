/*
 * Checks how a stage number becomes a place on a map of five legs: the leg the flag is on, how far
 * along it stands, and how full each leg is drawn.
 */
#include "lobby/timerace/TimeRaceProgress.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::FloatEq;

TEST(TimeRaceProgressTest, TheFlagWalksTheLegsStageByStage) {
  struct Case {
    int stages, current, leg;
    float along;
  };
  // Ten stages make two per leg, so stage 5 is the first of two on leg 2, at 0.5; of fifteen,
  // stage 7 is the first of three, at 1/3. Stage 1 is the exception and stands at the very start,
  // at 0.
  for (const Case& each :
       {Case{10, 1, 0, 0}, Case{10, 2, 0, 1}, Case{10, 5, 2, 0.5f}, Case{10, 10, 4, 1}, Case{15, 7, 2, 1.0f / 3}}) {
    const TimeRaceProgress progress = TimeRaceProgress::Of(each.stages, each.current);
    EXPECT_EQ(progress.leg, each.leg) << each.stages << " " << each.current;
    EXPECT_FLOAT_EQ(progress.along, each.along) << each.stages << " " << each.current;
  }
  // Legs behind the flag are full, its own is filled as far as it has come, and those ahead are
  // empty.
  EXPECT_THAT(TimeRaceProgress::Of(10, 5).fills, ElementsAre(1, 1, FloatEq(0.5f), 0, 0));
}

// With 12 stages the last leg holds 4 of them: the flag stops at the trophy instead of leaving the map.
TEST(TimeRaceProgressTest, ASeasonThatIsNoMultipleOfFiveStaysOnTheMap) {
  const TimeRaceProgress progress = TimeRaceProgress::Of(12, 12);
  EXPECT_EQ(progress.leg, 4);
  EXPECT_FLOAT_EQ(progress.along, 1);
  EXPECT_THAT(progress.fills, ElementsAre(1, 1, 1, 1, 1));
}

TEST(TimeRaceProgressTest, PastTheLastStageNothingMoves) {
  const TimeRaceProgress progress = TimeRaceProgress::Of(10, 11);
  EXPECT_TRUE(progress.isBeyond);
  EXPECT_THAT(progress.fills, ElementsAre(0, 0, 0, 0, 0));
}

}  // namespace
