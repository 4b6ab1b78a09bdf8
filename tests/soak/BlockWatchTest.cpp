#include <gtest/gtest.h>

#include <vector>

#include "soak/BlockWatch.h"

namespace {

// Frames of a sixtieth of a second, in stretches with or without anything that takes a touch; the longest block.
struct Stretch {
  double seconds;
  bool isOpen;
};

double LongestBlock(const std::vector<Stretch>& stretches) {
  BlockWatch watch;
  for (const Stretch& stretch : stretches) {
    for (int frame = 0; frame < static_cast<int>(stretch.seconds * 60); ++frame) {
      if (watch.Add(1.0 / 60)) watch.Saw(stretch.isOpen, "Main");
    }
  }
  return watch.Longest();
}

TEST(BlockWatchTest, CountsOnlyTheRealTimeWithoutAnOpenScreen) {
  // A half-minute action over an open screen that ends under a short dimmer, as a set's end effect: a short block.
  EXPECT_NEAR(LongestBlock({{18, true}, {2.6, false}}), 2.6, BlockWatch::kLookEvery);
  EXPECT_NEAR(LongestBlock({{3, false}, {1, true}, {16, false}, {5, true}}), 16, BlockWatch::kLookEvery);
  EXPECT_EQ(LongestBlock({{30, true}}), 0);

  // A single frame that froze counts in full while the screen stays shut after it.
  BlockWatch watch;
  watch.Add(20);
  watch.Saw(false, "Main/InGamePvPSet");
  EXPECT_EQ(watch.Longest(), 20);
  EXPECT_EQ(watch.LongestOn(), "Main/InGamePvPSet");
}

}  // namespace
