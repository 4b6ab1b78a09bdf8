#include <gmock/gmock.h>

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "play/field/FieldManager.h"
#include "play/match/EventManager.h"
#include "play/match/WindManager.h"
#include "play/shooting/AimController.h"
#include "play/shooting/DragProcessor.h"
#include "play/shooting/HitScoreData.h"
#include "play/shooting/ShootData.h"
#include "play/shooting/ShooterManager.h"
#include "support/engine/RecordingSpeakers.h"
#include "support/game/ArcheryDriver.h"

namespace {

using testing::ElementsAre;

constexpr int kCalmStage = 1;
constexpr int kWindyStage = 3;
constexpr int kFruitStage = 4;
constexpr int kSlidingStage = 5;
constexpr int kHoopStage = 6;

class ShootingJourney : public ArcheryDriver {
 protected:
  void Play(int stage) {
    StartOffline();
    JumpIntoStage(stage);
    ASSERT_TRUE(WaitForOwnTurn());
    EventManager::SetHitScoreEvent(
        [this](const HitScoreData& hit) { m_points.push_back(hit.info ? hit.info->point : 0); }, true);
  }

  void WatchTheArrowLand() {
    ASSERT_TRUE(RunUntil([this, before = m_points.size()] { return m_points.size() > before; }));
  }
  static float FieldOfView() { return ShooterManager::Required().GameCamera().fieldOfView; }

  std::vector<int> m_points;
};

TEST_F(ShootingJourney, TheRingUnderTheScopeScores) {
  Play(kCalmStage);
  for (const Vec2& offset : {Vec2(0, 0.3f), Vec2(-0.9f, 0), Vec2(2.5f, 0), Vec2(0, 0)}) {
    ASSERT_TRUE(WaitForOwnTurn());
    const Mark mark = CentreOf(*NearestTarget(), offset);
    Draw();
    AimAt(mark);
    const Camera& eye = ShooterManager::Required().GameCamera();
    EXPECT_LT(glm::distance(Vec2(eye.WorldToScreen(Archer().FireStartPos())), Vec2(eye.WorldToScreen(mark()))), 2);
    Loose();
    WatchTheArrowLand();
  }
  EXPECT_THAT(m_points, ElementsAre(9, 6, 0, 10));
}

TEST_F(ShootingJourney, AShotFromRestToHit) {
  Play(kWindyStage);
  Run(3);
  TakePicture("Shot1Idle");
  Draw();
  TakePicture("Shot2Drawn");
  AimAt(CentreOf(*NearestTarget()));
  Run(0.5f);
  TakePicture("Shot3Aim");
  EXPECT_EQ(FieldOfView(), CommonDefines::CAM_ZOOM_FOV);
  Loose();
  Step(2);
  TakePicture("Shot4Release");
  Run(0.15f);
  TakePicture("Shot5Flight");
  WatchTheArrowLand();
  Step(4);
  TakePicture("Shot6Hit");
  Run(0.95f);
  TakePicture("Shot7Close");
  ASSERT_TRUE(WaitForOwnTurn());
  EXPECT_EQ(FieldOfView(), CommonDefines::CAM_IDLE_FOV);
  EXPECT_THAT(m_points, ElementsAre(10));
}

TEST_F(ShootingJourney, WindOfOneCostsAboutARing) {
  Play(kWindyStage);
  EXPECT_NEAR(DriftInWind(), 2 * 0.2f, 0.05f);
}

TEST_F(ShootingJourney, LettingGoEarlyOrCancellingCostsNoArrow) {
  Play(kCalmStage);
  int shots = 0;
  EventManager::SetShootEvent([&](int64_t, const std::shared_ptr<ShootData>&) { ++shots; }, true);
  PressAt({360, 500});
  Run(0.3f);
  Release();
  Run(1);
  EXPECT_FALSE(Archer().IsPulling());

  Draw();
  Run(1);
  TapAt(PointOf("scriptCancel/objCollider"), 1);
  EXPECT_FALSE(Archer().IsAiming());
  EXPECT_EQ(FieldOfView(), CommonDefines::CAM_IDLE_FOV);
  Loose();
  Run(1);
  EXPECT_EQ(shots, 0);

  Draw();
  MoveFingerTo(PointOf("scriptCancel/objCollider"));
  Loose();
  Run(1);
  EXPECT_FALSE(Archer().IsAiming());
  EXPECT_EQ(shots, 0) << "letting go on the cancel zone shoots nothing";

  ShootAtCentre();
  WatchTheArrowLand();
  EXPECT_THAT(m_points, ElementsAre(10));
}

TEST_F(ShootingJourney, AFingerHeldThroughTheChangeOfTurnDrawsAtTheBowsPace) {
  constexpr float kPullClip = 0.45f;          // seconds, as the bow is made
  constexpr float kPaceWithoutItems = 0.57f;  // 1.2 x 0.475
  Play(kCalmStage);
  ShootAtCentre();
  PressAt({360, 560});
  ASSERT_TRUE(WaitForOwnTurn());
  EXPECT_TRUE(Archer().IsPulling()) << "the held finger draws without being lifted";

  const float start = Time::Now();
  ASSERT_TRUE(RunUntil([] { return Archer().IsAiming(); }, 3));
  EXPECT_NEAR(Time::Now() - start, kPullClip / kPaceWithoutItems, 0.05f);
  Release();
  WatchTheArrowLand();
  EXPECT_EQ(m_points.size(), 2u);
}

TEST_F(ShootingJourney, OnlyAnArrowThatComesToRestFarAwayWhistles) {
  Play(kCalmStage);
  const auto speakers = RecordingSpeakers::PlugIn();
  TargetObject& target = *NearestTarget();
  // The flight itself always ends on the back wall, far beyond the target.
  for (const auto& [z, whistles] : {std::pair{49.f, 0}, {60.f, 1}}) {
    ASSERT_TRUE(WaitForOwnTurn());
    Draw();
    target.SetChangePos(z);
    AimAt(CentreOf(target));
    Loose();
    WatchTheArrowLand();
    EXPECT_EQ(std::ranges::count(speakers->Names(), "SE_ARROW_NORMAL"), whistles) << z;
  }
}

TEST_F(ShootingJourney, EachHitOnStrawThudsOnce) {
  Play(kCalmStage);
  const auto speakers = RecordingSpeakers::PlugIn();
  for (int shot = 0; shot < 3; ++shot) {
    ShootAtCentre();
    WatchTheArrowLand();
  }
  const auto isThud = [](const std::string& name) { return name.starts_with("HitStraw"); };
  EXPECT_EQ(std::ranges::count_if(speakers->Names(), isThud), 3);
}

TEST_F(ShootingJourney, ACancelAfterTheTurnWasTakenDoesNothing) {
  Play(kCalmStage);
  Draw();
  Archer().Activate(CommonDefines::FireType::None);
  EventManager::ExecuteEvent_ForceTouch(1);
  EXPECT_FALSE(DragProcessor::Drags().IsActivated);
}

TEST_F(ShootingJourney, ATiredArmCanStillHit) {
  Play(kCalmStage);
  Draw();
  Run(23);
  EXPECT_GE(Archer().Aim().Fatigue().Factors().x, 1.6f);
  AimAt(CentreOf(*NearestTarget()));
  Loose();
  WatchTheArrowLand();
  EXPECT_THAT(m_points, ElementsAre(10));
}

TEST_F(ShootingJourney, AfterTurningFarAsideTheNextShotStartsStraight) {
  Play(kCalmStage);
  const Vec3 sight = Archer().Sight();
  Draw();
  MoveFinger({-300, 300});
  Run(3);
  Loose();
  WatchTheArrowLand();
  ASSERT_TRUE(WaitForOwnTurn());
  EXPECT_LT(Math::Angle(Archer().Sight(), sight), 0.5f);
  EXPECT_LT(Math::Angle(ShooterManager::Required().GameCamera().Node().Forward(), kForward), 0.1f);
}

TEST_F(ShootingJourney, AMovingTargetCanBeFollowed) {
  Play(kSlidingStage);
  ShootAtCentre();
  WatchTheArrowLand();
  EXPECT_THAT(m_points, ElementsAre(10));
}

TEST_F(ShootingJourney, AnArrowScoresOnItsWayThroughAHoop) {
  Play(kHoopStage);
  ShootAt(CentreOf(*FieldManager::Required().Targets().back()));
  Run(2);
  EXPECT_THAT(m_points, ElementsAre(5, 10));
}

TEST_F(ShootingJourney, BurstFruitGrowsBack) {
  Play(kFruitStage);
  const TargetObject& fruit = *NearestTarget();
  ShootAtCentre();
  WatchTheArrowLand();
  EXPECT_FALSE(fruit.IsActivated());
  EXPECT_TRUE(RunUntil([&] { return fruit.IsActivated(); }));
}

}  // namespace
