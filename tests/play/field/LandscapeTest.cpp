/*
 * Plays the first stage of five stretches of the saga and checks that each landscape has its own
 * sky and sound and stays within a drawing budget, then photographs the map. Every stretch starts
 * from a fresh restart, goes offline and waits for the player's turn before anything is measured.
 * Sky colours and sounds are gathered in sets across the loop, and their sizes are compared once
 * at the end.
 */
#include <gmock/gmock.h>

#include <array>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/ScrollView.h"
#include "play/field/FieldManager.h"
#include "support/game/ArcheryDriver.h"

namespace {

constexpr float kStretchWidth = 2880;  // of the saga map, for twenty stages

class LandscapeTest : public ArcheryDriver {};

// The first stage of each stretch of the saga, and what that landscape must bring of its own.
TEST_F(LandscapeTest, EachStretchOfTheSagaHasItsOwnLandscapeWithinTheBudget) {
  struct Stretch {
    int stage;
    const char* picture;
  };
  const std::vector<Stretch> stretches{{1, "LandscapeMeadow"},
                                       {21, "LandscapeForest"},
                                       {41, "LandscapeCanyon"},
                                       {61, "LandscapeSnow"},
                                       {81, "LandscapeHarbour"}};
  std::set<std::array<float, 6>> skies;
  std::set<std::string> ambiences;
  for (const auto& [stage, picture] : stretches) {
    Restart();
    StartOffline();
    JumpIntoStage(stage);
    ASSERT_TRUE(WaitForOwnTurn(30)) << stage;
    Run(1);
    TakePicture(picture);
    const Atmosphere* atmosphere = Atmosphere::Current();
    ASSERT_NE(atmosphere, nullptr) << picture;
    const Color horizon = atmosphere->sky.At(0);
    const Color zenith = atmosphere->sky.At(1);
    // Equal entries fall together in a set, so two landscapes with the same horizon and zenith
    // would leave fewer than five.
    skies.insert({horizon.r, horizon.g, horizon.b, zenith.r, zenith.g, zenith.b});
    const SceneObject* ambience = Scenes::FindWithTag("ambsound");
    ASSERT_NE(ambience, nullptr) << picture;
    const auto& loop = Ref<AudioSource>(ambience->GetComponent<AudioSource>())->Clip();
    ASSERT_NE(loop, nullptr) << picture;
    ambiences.emplace(loop->Ogg());

    // Measured at rest first and then with the bow drawn, since aiming changes the view and so the
    // cost.
    for (const bool isAiming : {false, true}) {
      if (isAiming) {
        Draw();
        AimAt(CentreOf(*NearestTarget()));
      }
      const Graphics::Cost cost = Graphics::DrawFrame();
      // The lower bound catches a landscape that was not drawn at all, which would pass any upper
      // limit.
      EXPECT_GT(cost.triangles, 5'000) << picture;
      EXPECT_LE(cost.triangles, 20'000) << picture << (isAiming ? ", aiming" : "");
      EXPECT_LE(cost.drawCalls, 60) << picture << (isAiming ? ", aiming" : "");
    }
    // Lets go of the arrow drawn for the second measurement before the next restart.
    Loose();
  }
  EXPECT_EQ(skies.size(), stretches.size()) << "a sky of its own for each landscape";
  EXPECT_EQ(ambiences.size(), stretches.size()) << "and a sound of its own";
}

TEST_F(LandscapeTest, EachLandscapeHasItsStretchOfTheSagaMap) {
  StartOffline();
  WaitFor("PanelSagaSelect");
  ScrollView& map = *Shown("scrollViewMap").GetComponent<ScrollView>();
  for (const char* picture : {"SagaMapMeadow", "SagaMapForest", "SagaMapCanyon", "SagaMapSnow", "SagaMapHarbour"}) {
    Run(0.5f);
    TakePicture(picture);
    // One width to the left brings the next twenty stages into view. The half second at the top of
    // the loop lets the map settle before its picture.
    map.MoveRelative({-kStretchWidth, 0});
  }
}

}  // namespace
