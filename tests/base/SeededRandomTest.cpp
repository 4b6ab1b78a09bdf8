/*
 * Pins the exact output for one seed and checks the ends of integer and float ranges.
 */
#include "base/SeededRandom.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

// Scenery is scattered by seed, so another sequence would redraw every field.
TEST(SeededRandom, TheSequenceNeverChanges) {
  SeededRandom random(42);
  EXPECT_THAT((std::array{random.Next(), random.Next(), random.Next()}),
              ElementsAre(3270867926, 1795671209, 1924641435));
}

TEST(SeededRandom, RangesKeepToTheirEnds) {
  SeededRandom random(1);
  std::set<int> rising, falling;
  for (int i = 0; i < 200; ++i) {
    rising.insert(random.Range(-1, 2));
    // The first end is included and the second is not, also when counting down: 2, 1, 0.
    falling.insert(random.Range(2, -1));
    EXPECT_NEAR(random.Range(3.f, 2.f), 2.5f, 0.5f);
    // The width of this range does not fit an int.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
  }
  EXPECT_THAT(rising, ElementsAre(-1, 0, 1));
  EXPECT_THAT(falling, ElementsAre(0, 1, 2));
  EXPECT_EQ(random.Range(7, 7), 7);
}
