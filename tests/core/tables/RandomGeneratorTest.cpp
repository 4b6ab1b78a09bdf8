/*
 * Checks that a seeded generator replays one sequence, keeps its place through a second Init, and
 * stays below a range's end.
 */
#include "core/tables/RandomGenerator.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(RandomGeneratorTest, ReplaysItsValuesAndKeepsItsPlaceUntilCleared) {
  RandomGenerator mine, rivals;
  mine.Init(7, 3);
  rivals.Init(7, 3);
  const float values[] = {rivals.GetValue(), rivals.GetValue(), rivals.GetValue()};
  for (const int index : {0, 1, 2, 0}) EXPECT_EQ(mine.GetValue(), values[index]);

  // The index wraps round the three values: 5 % 3 = 2.
  EXPECT_EQ(mine.GetRange(5, 0, 1000), static_cast<int>(values[2] * 1000));
  mine.Init(7, 3);
  // Four draws left the place at 1; neither GetRange with an index nor the second Init moved it.
  EXPECT_EQ(mine.GetValue(), values[1]);
  mine.Clear();
  mine.Init(7, 3);
  EXPECT_EQ(mine.GetValue(), values[0]);
}

TEST(RandomGeneratorTest, AWholeRangeNeverReachesItsEnd) {
  RandomGenerator random;
  random.Init(0, 500);
  std::set<int> small, large;
  for (int i = 0; i < 500; ++i) {
    small.insert(random.GetRange(2, 5));
    large.insert(random.GetRange(i, 8'000'000, 8'000'001));  // where a float has no room for the fraction
  }
  EXPECT_EQ(small, (std::set{2, 3, 4}));
  EXPECT_EQ(large, std::set{8'000'000});
}

}  // namespace
