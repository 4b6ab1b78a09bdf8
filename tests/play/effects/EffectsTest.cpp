/*
 * Plays pooled effects, wind-driven scenery and target shadows in small spawned scenes and checks
 * their state after some time has run. The effect manager comes with the fixture and has one
 * particle system that serves for both fire and trail. An effect played at a position returns to
 * the pool by itself, one played on an object stays until Free. The wind and shadow tests use the
 * scene alone.
 */
#include <set>

#include "engine/render/Cloth.h"
#include "play/effects/BaseEffect.h"
#include "play/effects/EffectManager.h"
#include "play/effects/ShadowPlane.h"
#include "play/match/WindManager.h"
#include "support/engine/Driver.h"

namespace {

class EffectsTest : public Driver {
 protected:
  EffectManager& m_effects = *Spawn(R"(
    <EffectManager objArrowFire="flash" objArrowTrail="flash">
      <ParticleSystem id="flash" active="false" lifetime="1.5"/>
    </EffectManager>)")
                                  .GetComponent<EffectManager>();
};

TEST_F(EffectsTest, ThePoolGrowsWithoutHandingOutAPlayingEffect) {
  m_effects.Init();
  std::set<BaseEffect*> playing;
  for (int shot = 0; shot < 4; ++shot) playing.insert(m_effects.Play(EffectType::Fire, Vec3()));
  EXPECT_EQ(playing.size(), 4u);

  // The particles live 1.5 seconds: at 1.4 no effect may be idle, at 1.6 all four must be.
  Run(1.4f);
  EXPECT_FALSE(m_effects.GetEffect(EffectType::Fire)) << "they last as long as their particles";
  Run(0.2f);
  while (BaseEffect* idle = m_effects.GetEffect(EffectType::Fire)) EXPECT_EQ(playing.erase(idle), 1u);
  EXPECT_TRUE(playing.empty());
}

TEST_F(EffectsTest, ARidingEffectPlaysUntilItIsFreed) {
  SceneObject& arrow = Spawn("<Node/>");
  BaseEffect* trail = m_effects.Play(EffectType::Trail, arrow);
  // Far longer than the 1.5 seconds of the particles, so the lifetime does not end an effect that
  // rides on an object.
  Run(5);
  EXPECT_EQ(arrow.ChildCount(), 1);
  m_effects.Free(trail);
  EXPECT_EQ(arrow.ChildCount(), 0);
  EXPECT_FALSE(trail->Node().IsActiveSelf());
}

TEST_F(EffectsTest, FlagsAndCloudsFollowTheWind) {
  const Cloth& flag = *Spawn(R"(<Cloth component="WindFlag"/>)").GetComponent<Cloth>();
  const SceneObject& clouds = Spawn("<CloudObject/>");
  Step();
  WindManager::Instance().SetWind({-0.2f, 0, 0}, 1);
  Run(1);
  EXPECT_FLOAT_EQ(flag.externalAcceleration.x, -2);
  // DeltaAngle is needed because a small negative turn may be read back as nearly 360 degrees.
  EXPECT_NEAR(Math::DeltaAngle(0, clouds.EulerAngles().y), -0.75f, 0.02f);
}

TEST_F(EffectsTest, AShadowSlidesAlongTheGroundUnderItsTarget) {
  // Centred at y -1 and 2 high, so its top is at 0 and the shadow belongs at 0.02. It reaches to x
  // 50, which leaves the object at x 500 without ground.
  Spawn(R"(<BoxCollider at="0 -1 0" size="100 2 100"/>)");
  SceneObject& target = Spawn(R"(<Node at="1 3 2"/>)");
  target.AddComponent<ShadowPlane>().Initialize();
  const SceneObject* shadow = target.FindDescendant("ShadowPlane");
  ASSERT_TRUE(shadow);

  target.SetPosition({4, 5, 6});
  Step();
  EXPECT_NEAR(shadow->Position().x, 4, 1e-4f);
  EXPECT_NEAR(shadow->Position().y, 0.02f, 1e-4f) << "at the height found once, not the target's";
  EXPECT_NEAR(shadow->Position().z, 6, 1e-4f);

  SceneObject& floating = Spawn(R"(<Node at="500 3 2"/>)");
  floating.AddComponent<ShadowPlane>().Initialize();
  EXPECT_EQ(floating.ChildCount(), 0) << "no ground, no shadow";
}

}  // namespace
