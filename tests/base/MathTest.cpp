/*
 * Checks rotations, damping and rounding at the inputs where the usual formulas break down.
 */
#include "base/Math.h"

#include <gtest/gtest.h>

namespace {

TEST(Math, RotationsReachTheirDirectionEvenStraightUpOrBackwards) {
  // Straight up is parallel to the up vector, and straight back leaves the turning axis open.
  for (const Vec3& direction : {kUp, -kUp, -kForward, kRight, glm::normalize(Vec3(1, -2, 3))}) {
    const Quat look = Math::LookRotation(direction);
    EXPECT_LT(glm::distance(look * kForward, direction), 1e-5f);
    EXPECT_LT(glm::distance(Math::FromToRotation(kForward, direction) * kForward, direction), 1e-5f);
    // A quaternion and its negative are the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(Math::Euler(Math::EulerAngles(look)), look)), 1, 1e-5f);
  }
}

TEST(Math, SmoothDampArrivesWithoutOvershooting) {
  // The starting speed alone would carry the value far past 10.
  float value = 0, velocity = 200;
  for (int frame = 0; frame < 120; ++frame) {
    value = Math::SmoothDamp(value, 10, velocity, 0.2f, 1 / 60.f);
    ASSERT_LE(value, 10);
  }
  EXPECT_NEAR(value, 10, 1e-3f);
}

TEST(Math, HalvesRoundToEven) {
  EXPECT_EQ(Math::RoundToInt(2.5), 2);
  EXPECT_EQ(Math::RoundToInt(3.5), 4);
  EXPECT_EQ(Math::RoundToInt(-0.5), 0);
}

}  // namespace
