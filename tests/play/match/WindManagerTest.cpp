/*
 * Checks the winds that WindManager draws from a seed and the item effect on the announced wind.
 * The manager is shared, so Draw clears and seeds it before each series, which makes two series
 * comparable.
 */
#include "play/match/WindManager.h"

#include <gmock/gmock.h>

#include "core/tables/FieldRows.h"
#include "play/match/EventManager.h"
#include "support/engine/Driver.h"

namespace {

using WindManagerTest = Driver;

WindManager::RoundFactor Factor(int rate, int min, int max) {
  return std::make_shared<TableHeader_RoundFactorGroup>(
      TableHeader_RoundFactorGroup{.WindRate = rate, .MinWindPower = min, .MaxWindPower = max});
}

std::vector<Vec3> Draw(int seed, int calmTurns, int count) {
  WindManager& wind = WindManager::Instance();
  wind.Clear();
  wind.Init(seed, 50);
  // A rate of 0 never blows, but the turn still uses up a random value.
  for (int turn = 0; turn < calmTurns; ++turn) EXPECT_EQ(wind.GetWindForce(Factor(0, 1000, 2000)), Vec3(0));
  std::vector<Vec3> winds;
  while (std::ssize(winds) < count) winds.push_back(wind.GetWindForce(Factor(100, 2500, 2599)));
  return winds;
}

TEST_F(WindManagerTest, BlowsAcrossTheLaneInWholeTenths) {
  const std::vector<Vec3> winds = Draw(7, 0, 12);
  for (const Vec3& wind : winds) {
    // Powers from 2500 to 2599 all come out as 2.5, so the hundredths are cut off.
    EXPECT_NEAR(glm::length(wind), 2.5f, 1e-5f);
    EXPECT_LE(std::abs(wind.y), 1.25f);
    EXPECT_EQ(wind.z, 0);
  }
  const auto leftward = std::ranges::count_if(winds, [](Vec3 wind) { return wind.x < 0; });
  EXPECT_THAT(leftward, testing::AllOf(testing::Gt(0), testing::Lt(12)));
}

TEST_F(WindManagerTest, ASeedReplaysItsWindsAndACalmTurnDrawsOneValueOfFour) {
  const std::vector<Vec3> winds = Draw(7, 0, 3);
  EXPECT_EQ(Draw(7, 0, 3), winds);
  EXPECT_NE(Draw(8, 0, 3), winds);
  // Four calm turns use four values, as many as one windy turn, so the next wind equals the second
  // one.
  EXPECT_EQ(Draw(7, 4, 1).front(), winds[1]);
}

TEST_F(WindManagerTest, AnItemScalesOnlyWhatIsAnnounced) {
  Vec3 announced;
  EventManager::SetChangeWind([&](Vec3 wind) { announced = wind; }, true);
  WindManager& wind = WindManager::Instance();
  wind.SetWind({1.5f, 0, 0}, 1);
  wind.UpdateWindItemEffect(0.5f);

  // The announced wind is 1.5 x 0.5 = 0.75, while the stored one stays at 1.5.
  EXPECT_EQ(announced.x, 0.75f);
  EXPECT_EQ(WindManager::GetWindPower(announced), CommonDefines::WindPower::Weak);
  EXPECT_EQ(WindManager::GetWindPower(wind.GetActivatedWind(1)), CommonDefines::WindPower::Strong);
}

}  // namespace
