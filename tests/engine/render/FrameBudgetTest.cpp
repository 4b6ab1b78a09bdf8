#include "engine/render/FrameBudget.h"

#include <gtest/gtest.h>

namespace {

using Step = FrameBudget::Step;

// Feeds whole looks of frames that each take `milliseconds` and answers the step after them.
Step Feed(FrameBudget& budget, double milliseconds, int looks = 1, bool smoothable = true) {
  for (int frame = 0; frame < looks * FrameBudget::kFramesPerLook; ++frame) {
    budget.Took(FrameBudget::Duration(milliseconds), smoothable);
  }
  return budget.Current();
}

TEST(FrameBudgetTest, FramesWithinTheBudgetKeepTheBestLook) {
  FrameBudget budget;
  EXPECT_EQ(Feed(budget, 14, 50), Step::Best);
  EXPECT_TRUE(budget.Smooths());
  EXPECT_EQ(budget.WorldScale(), 1.f);
}

TEST(FrameBudgetTest, MissedFramesStepDownOneLookAtATimeToTheLeast) {
  FrameBudget budget;
  for (int frame = 0; frame < FrameBudget::kFramesPerLook - 1; ++frame) budget.Took(FrameBudget::Duration(40), true);
  EXPECT_EQ(budget.Current(), Step::Best) << "a look is a whole number of frames";
  budget.Took(FrameBudget::Duration(40), true);
  EXPECT_EQ(budget.Current(), Step::Unsmoothed);
  EXPECT_FALSE(budget.Smooths());
  EXPECT_EQ(Feed(budget, 30), Step::Reduced);
  EXPECT_EQ(budget.WorldScale(), FrameBudget::kReducedScale);
  EXPECT_EQ(Feed(budget, 25), Step::Least);
  EXPECT_EQ(budget.WorldScale(), FrameBudget::kLeastScale);
  EXPECT_EQ(Feed(budget, 25, 5), Step::Least);
}

TEST(FrameBudgetTest, WithoutSmoothingTheFirstStepShrinksTheWorld) {
  FrameBudget budget;
  EXPECT_EQ(Feed(budget, 30, 1, /*smoothable=*/false), Step::Reduced);
}

TEST(FrameBudgetTest, AFewSlowFramesInALookDoNotCount) {
  FrameBudget budget;
  for (int look = 0; look < 10; ++look) {
    for (int frame = 0; frame < FrameBudget::kFramesPerLook; ++frame) {
      budget.Took(FrameBudget::Duration(frame < 5 ? 80 : 10), true);  // a screen loading, or a stall
    }
  }
  EXPECT_EQ(budget.Current(), Step::Best);
}

TEST(FrameBudgetTest, StepsBackOnlyWhereTheMeasuredSavingLeavesRoom) {
  FrameBudget budget;
  Feed(budget, 24);                               // smoothed: over
  EXPECT_EQ(Feed(budget, 12), Step::Unsmoothed);  // without smoothing it takes half
  // At 10 ms the smoothed frame would take 20: no room, however long.
  EXPECT_EQ(Feed(budget, 10, 30), Step::Unsmoothed);
  // At 5 ms it would take 10, and the step is taken back after a few looks in a row.
  EXPECT_EQ(Feed(budget, 5, 5), Step::Best);
  EXPECT_TRUE(budget.Smooths());
}

TEST(FrameBudgetTest, AStepBackThatMissesWaitsLongerBeforeTheNextTry) {
  FrameBudget budget;
  Feed(budget, 30);
  Feed(budget, 10);  // the step saved three in one
  const auto looksUntilBack = [&] {
    int looks = 0;
    while (budget.Current() != Step::Best && looks < 200) {
      Feed(budget, 4);
      ++looks;
    }
    return looks;
  };
  const int first = looksUntilBack();
  Feed(budget, 30);  // the load grew: the smoothed frame misses again
  Feed(budget, 10);
  const int second = looksUntilBack();
  EXPECT_EQ(budget.Current(), Step::Best);
  EXPECT_GT(second, first);
}

}  // namespace
