/*
 * Checks how the saga map is parsed, first on a small text with a broken entry, then on the
 * shipped map, which is held against the shipped table of stages.
 */
#include "lobby/saga/SagaLayout.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "DataFolder.h"
#include "base/Files.h"
#include "support/engine/Driver.h"

namespace {

constexpr float kLongestStep = 200;  // between two neighbouring stages, so that the marker's walk stays short

class SagaLayoutTest : public Driver {};

TEST_F(SagaLayoutTest, ReadsNumbersAndSwitchesWrittenAsTextAndStopsAtABrokenStage) {
  // The error is announced before Parse runs, because it is raised during that call.
  ExpectError("The saga map ends before stage 3");
  const auto stops = SagaLayout::Parse(R"({
    "1": {"tx": 72, "ty": -330, "x": 0, "y": 0, "z": 11.8, "sx": 1, "sy": 1, "dw": 147, "dh": 18,
          "spritename": "SagaRoad", "enable": false, "pivot": 5},
    "2": {"tx": "216", "ty": "-250.5", "x": "1", "y": "2", "z": "29", "sx": "1", "sy": "2", "dw": "165", "dh": "18",
          "spritename": "SagaRoad", "enable": "TRUE", "pivot": "3"},
    "3": {"tx": 360, "ty": -130, "x": 0, "y": 0, "z": 0, "sx": 1, "sy": 1, "dw": 187, "dh": 18,
          "spritename": "SagaRoad", "enable": "maybe", "pivot": 5},
    "4": {"tx": 504, "ty": -10, "x": 0, "y": 0, "z": 0, "sx": 1, "sy": 1, "dw": 187, "dh": 18,
          "spritename": "SagaRoad", "enable": true, "pivot": 5}
  })");
  // Stage 3 has a switch that is neither true nor false. Parsing stops there, so stage 4 is
  // dropped too, though it is well formed.
  ASSERT_EQ(stops.size(), 2u);
  EXPECT_EQ(stops[0].name, "1");
  EXPECT_FALSE(stops[0].road.isShown);
  EXPECT_EQ(stops[1].position, Vec2(216, -250.5f));
  EXPECT_EQ(stops[1].road.scale, Vec2(1, 2));
  EXPECT_EQ(stops[1].road.pivot, 3);
  EXPECT_TRUE(stops[1].road.isShown);
}

TEST_F(SagaLayoutTest, TheShippedMapHasANodeForEveryStageInOrderAndWithinAShortWalk) {
  const auto stops = SagaLayout::Parse(Files::Read(std::filesystem::path(kDataFolder) / "default" / "SagaInfo.json"));
  const auto stages = Files::Read(std::filesystem::path(kDataFolder) / "tables" / "ChallengeSagaData.csv");
  // The header line is taken off: 16 line ends mean 15 stages. This needs a line end after the
  // last row.
  const auto rows = std::ranges::count(stages, '\n') - 1;
  // The map may hold more nodes than there are stages, but not fewer.
  ASSERT_GE(std::ssize(stops), rows);
  for (size_t i = 0; i < stops.size(); ++i) {
    EXPECT_EQ(stops[i].name, std::to_string(i + 1));
    // The first node has no neighbour before it, and i - 1 would wrap around at zero.
    if (i > 0) {
      EXPECT_LE(glm::distance(stops[i - 1].position, stops[i].position), kLongestStep) << stops[i].name;
    }
  }
}

}  // namespace
