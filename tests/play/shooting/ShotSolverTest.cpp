/*
 * Solves shots against discs on a field and checks the result without flying an arrow: targets
 * hit, points, wind drift, flight time and the material struck. Most tests aim along a line of
 * sight with AimedShot; ChosenShot starts from the wanted point instead.
 */
#include "play/shooting/ShotSolver.h"

#include "core/ColliderTags.h"
#include "support/game/FieldDriver.h"

namespace {

constexpr int kPassThrough = 4;

class ShotSolverTest : public FieldDriver {
 protected:
  static Vec3 HeadAtRest(const ShootResult& hit) {
    // The stored hit is local to the target, so it's first turned into a place on the field, then
    // moved 1.8 forward to the head.
    return Target(hit.id).GetAttachPos(hit.hitLocalPos, true) + kForward * 1.8f;
  }

  const Vec3 kAhead = SightTo({0.01f, kEyeHeight + 0.02f, 50});
};

TEST_F(ShotSolverTest, TheRingOnTheLineOfSightScores) {
  LoadField({Disc(1, 50)});
  // The ten ends between 0.45 and 0.55 from the centre, and the disc itself between 1.9 and 2.1.
  for (const auto& [x, score] : {std::pair{0.45f, 10}, {0.55f, 9}, {-1.9f, 5}, {2.1f, 0}}) {
    EXPECT_EQ(Solver().ScoreOf(SightTo({x, kEyeHeight + 0.01f, 50})), score) << x;
  }
}

TEST_F(ShotSolverTest, WindOfOneMovesTheHitByAFifthAtFifty) {
  LoadField({Disc(1, 50)});
  const auto shot = Solver({1, 0, 0}).AimedShot(kAhead);
  // The wind adds 0.055 sideways for every 3.3 forward. From 3.3 to 80 that makes about 1.28.
  EXPECT_NEAR(shot->fireDestPos.x - shot->fireDirectDestPos.x, 0.055f / 3.3f * (80 - 3.3f), 0.001f);
  EXPECT_NEAR(HeadAtRest(shot->listResults.at(0)).x - 0.01f, 0.17f, 0.01f);
}

TEST_F(ShotSolverTest, AnArrowPassesThroughUntilATargetStopsIt) {
  // Listed out of order on purpose: results must come by distance, 30, 30.2, then 60. Disc 1 stops
  // the arrow, so disc 4 at 70 is never reached.
  LoadField({Disc(1, 60), Disc(2, 30, kPassThrough), Disc(3, 30.2f, kPassThrough), Disc(4, 70)});
  const auto shot = Solver().AimedShot(kAhead);
  std::vector<int> order;
  for (const ShootResult& hit : shot->listResults) order.push_back(hit.id);
  EXPECT_EQ(order, (std::vector{2, 3, 1}));
  ASSERT_EQ(shot->StoppingResult(), &shot->listResults.back());
  EXPECT_NEAR(HeadAtRest(shot->listResults.back()).z, 60, 0.01f);
}

TEST_F(ShotSolverTest, AMissFliesItsFullTimeAndEndsOnWhatItStrikes) {
  LoadField({Disc(1, 50)});
  const auto low = Solver().AimedShot(SightTo({0, 0, 20}));
  EXPECT_TRUE(low->listResults.empty());
  EXPECT_EQ(low->matIndex, CommonDefines::GetMatIndex("ground"));
  const auto wide = Solver().AimedShot(SightTo({10, 4, 80}));
  EXPECT_EQ(wide->matIndex, CommonDefines::GetMatIndex("wood"));
  // Time is distance over speed, measured in x and z only: about 77.35 / 72 = 1.07 seconds.
  EXPECT_NEAR(wide->lifeTime, glm::length(Vec2(10, 76.7f)) / 72, 0.001f);
}

TEST_F(ShotSolverTest, AChosenShotHitsItsPointWhateverTheWind) {
  LoadField({Disc(1, 50)});
  const auto shot = Solver({5, 0, 0}).ChosenShot({{0, kEyeHeight, 50}, Target(1), 0, 7});
  EXPECT_EQ(shot->shotKey, 7);
  ASSERT_TRUE(shot->StoppingResult());
  EXPECT_LT(glm::distance(HeadAtRest(shot->listResults.at(0)), Vec3(0, kEyeHeight, 50)), 0.001f);
}

}  // namespace
