/*
 * Checks two kinds of curve and the easing functions at single points, against values that can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include "shell/animation/Bezier.h"
#include "shell/animation/Catmull.h"
#include "shell/animation/Ease.h"

TEST(Bezier, GoesOnPastItsEnd) {
  const Bezier curve({0, 0, 0}, {1, 2, 0}, {2, 0, 0});
  EXPECT_EQ(curve.GetPointAtTime(0.5f), Vec3(1, 1, 0));
  // The parameter is not clamped: at 2 the weights are 1, -4 and 4, so x = -4 * 1 + 4 * 2 = 4 and
  // y = -4 * 2 = -8.
  EXPECT_EQ(curve.GetPointAtTime(2), Vec3(4, -8, 0));
}

TEST(Catmull, KeepsANewTarget) {
  Catmull curve({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0});
  EXPECT_EQ(curve.GetPointAtTime(0.5f), Vec3(1.5f, 0, 0));
  // The new point replaces the third one. Its weight at 0.5 is 9/16, so y = 16 * 9/16 = 9, and the
  // next call without a target still ends there.
  EXPECT_EQ(curve.GetPointAtTime({2, 16, 0}, 0.5f), Vec3(1.5f, 9, 0));
  EXPECT_EQ(curve.GetPointAtTime(1), Vec3(2, 16, 0));
}

TEST(Ease, EachFamilyAndShapeHasItsCurve) {
  const struct {
    Ease::Function* ease;
    float progress;
    float share;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::Swing, 0.5f, 0.75f},
      {Ease::CubicOut, 0.5f, 0.875f},
      {Ease::CubicOut, -1, 0},
      {Ease::CubicOut, 3, 1},
      {Ease::QuadInOut, 0.25f, 0.125f},
      {Ease::QuartInOut, 0.75f, 0.96875f},
      {Ease::QuintOutIn, 0.25f, 0.484375f},
      {Ease::CircOutIn, 0.8f, 0.6f},
      {Ease::SineInOut, 1.f / 3, 0.25f},
      {Ease::ExpoIn, 0, 1.f / 1024},
      {Ease::ExpoOut, 1, 1023.f / 1024},
      {Ease::ExpoOutIn, 0.5f, 1025.f / 2048},
  };
  // Arguments are the change, the time, the duration and the start. CubicOut halfway gives 5 + 10
  // * 0.875 = 13.75; times outside the duration hold the nearer end.
  for (const auto& [ease, progress, share] : cases)
    EXPECT_NEAR(ease(10, progress * 2, 2, 5), 5 + 10 * share, 1e-5) << share;
  // A zero duration gives the end value, 5 + 10.
  EXPECT_EQ(Ease::CubicOut(10, 0, 0, 5), 15);
}
