/*
 * Steps particles, cloth, trails and bending meshes through simulated time, then checks their
 * state, the bounds of their geometry or the pixels drawn. Several tests switch a node off and on
 * again, since that is how an effect is reused and must not carry over its earlier run.
 */
#include "base/Random.h"
#include "engine/input/Screen.h"
#include "engine/render/Cloth.h"
#include "engine/render/Cord.h"
#include "engine/render/FlexibleMesh.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Trail.h"
#include "engine/render/View.h"
#include "support/engine/Driver.h"

namespace {

class EffectsTest : public Driver {
 protected:
  // The bounds are in the renderer's own space, so they equal world positions only for nodes left
  // at the origin.
  static Bounds Drawn(Renderer& renderer) { return renderer.Geometry(View(Mat4(1), Mat4(1)))->LocalBounds(); }
};

TEST_F(EffectsTest, ABurstDiesOutAndStartsAgainWhenShown) {
  // Draws from a copy, which leaves the real generator where it was; the last check fails if the
  // effect has taken a number from it.
  const uint32_t nextChance = SeededRandom(Random::Generator()).Next();
  SceneObject& node = Spawn(R"(<ParticleSystem burst="12" duration="0.1" lifetime="0.3 0.5"/>)");
  auto& system = *node.GetComponent<ParticleSystem>();
  Step();
  ASSERT_EQ(system.Particles().size(), 12u);
  EXPECT_EQ(system.StartLifetime(), 0.5f);

  system.Particles()[0].velocity = {60, 0, 0};
  Step();
  // 60 units a second for one step gives 1, as a step lasts a sixtieth of a second.
  EXPECT_FLOAT_EQ(system.Particles()[0].position.x, 1);

  // Outlasts both the 0.1 s of emission and the longest lifetime of 0.5 s.
  Run(0.6f);
  EXPECT_FALSE(system.IsPlaying());
  node.SetActive(false);
  node.SetActive(true);
  Step();
  EXPECT_EQ(system.Particles().size(), 12u);
  EXPECT_EQ(Random::Generator().Next(), nextChance) << "Effects must leave the game's random source alone";
}

TEST_F(EffectsTest, AFlagTurnsWithTheWindAndDroopsWithout) {
  auto& cloth = *Spawn(R"(<Cloth size="2 1" externalAcceleration="-40 0 0"/>)").GetComponent<Cloth>();
  Step();
  EXPECT_LT(Drawn(cloth).min.x, -1.9f);
  cloth.externalAcceleration = {40, 0, 0};
  Run(3);
  EXPECT_GT(Drawn(cloth).max.x, 1.9f);
  cloth.externalAcceleration = {};
  Run(3);
  // Lower than the length of 2 alone could reach, so the whole flag hangs from its pole.
  EXPECT_LT(Drawn(cloth).min.y, -2.5f);
}

// Each cloth costs a draw call of its own for a few dozen triangles; those that look alike share one, and each still
// stands where its pole does.
TEST_F(EffectsTest, FlagsThatLookAlikeAreDrawnInOneCall) {
  Screen::Resize(90, 160);
  Spawn(R"(<Camera at="0 0 -12"/>)");
  const auto flag = [&](const std::string& at) {
    return &Spawn(R"(<Cloth size="2 1" externalAcceleration="40 0 0" at=")" + at + R"("/>)");
  };
  const std::array flags{flag("-3 3 0"), flag("-3 -2 0"), flag("0 1 0"), flag("0 -4 0")};
  // Another colour keeps this flag out of the shared call: one call for the three alike and one
  // for it.
  flags[3]->GetComponent<Cloth>()->SetColor(Color::Rgb(0xFF0000));
  Step();
  EXPECT_EQ(Graphics::DrawFrame().drawCalls, 2);
  const std::vector<Color32> together = Graphics::Capture().pixels;
  for (SceneObject* each : flags) {
    for (SceneObject* other : flags) other->SetActive(other == each);
    Step();
    EXPECT_EQ(Graphics::DrawFrame().drawCalls, 1);
    const std::vector<Color32> alone = Graphics::Capture().pixels;
    size_t shown = 0;
    for (size_t pixel = 0; pixel < alone.size(); ++pixel) {
      // Pixel 0 stands for the background. Counts what this flag shows alone that is the same in
      // the joint picture, which would be missing if sharing a call had moved the flag.
      shown += alone[pixel] != alone[0] && alone[pixel] == together[pixel] ? 1 : 0;
    }
    EXPECT_GT(shown, 20u);
  }
}

TEST_F(EffectsTest, AReusedTrailDoesNotReachBackToItsLastFlight) {
  // The lifetime far outlasts the few steps here, so old points can vanish only through the
  // restart, not by age.
  SceneObject& node = Spawn(R"(<Trail lifetime="5"/>)");
  Step();
  node.SetPosition({0, 0, 50});
  Step();
  EXPECT_GT(node.GetComponent<Trail>()->WorldBounds().Size().z, 50);
  node.SetActive(false);
  node.SetActive(true);
  Step();
  EXPECT_LT(node.GetComponent<Trail>()->WorldBounds().Size().z, 1);
}

TEST_F(EffectsTest, PullingTheStringBendsTheLimbsAndLettingGoStraightensThem) {
  SceneObject& bow = Spawn(R"(
    <FlexibleMesh tips="top bottom" pulledBy="nock" give="0.5" rigid="0.5">
      <Mesh><Sweep path="0 -2 0, 0 2 0" steps="8" radius="0.001"/></Mesh>
      <Node id="top" at="0 2 0"/><Node id="bottom" at="0 -2 0"/><Node id="nock"/>
      <Cord through="top nock bottom"/>
    </FlexibleMesh>)");
  auto& limbs = *bow.GetComponent<FlexibleMesh>();
  bow.FindChild("nock")->SetLocalPosition({0, 0, -2});
  Step();
  const Vec3 tip = bow.FindChild("top")->Position();
  EXPECT_LT(tip.z, -0.8f);
  // The tip node was moved by the bend, not by the test, and has to stay on the end of the drawn
  // limb. The sweep is only 0.001 thick, so its bounds follow the path closely.
  EXPECT_NEAR(Drawn(limbs).min.z, tip.z, 0.01f);
  // The middle of the bow stays in place while the tips come back.
  EXPECT_NEAR(Drawn(limbs).max.z, 0, 0.01f);
  EXPECT_NEAR(Drawn(*bow.GetComponentInChildren<Cord>()).min.z, -2, 0.05f);

  bow.FindChild("nock")->SetLocalPosition({});
  Step();
  EXPECT_NEAR(Drawn(limbs).min.z, 0, 0.01f);
}

}  // namespace
