/*
 * Plays the offline shooting stages with a simulated finger and checks what comes of the shots:
 * points, camera zoom, wind readouts, sounds, turns and the sheets that are drawn. Play brings a
 * test to its first turn and then hangs a listener on the hit event, which adds the points of each
 * hit to m_points; WatchTheArrowLand waits for that list to grow. A shot goes through Draw, AimAt
 * and Loose in that order, or through ShootAtCentre in one call. Tests that need items do their
 * own setup instead of Play, and so collect no points.
 */
#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "play/field/FieldManager.h"
#include "play/field/TargetObject.h"
#include "play/match/EventManager.h"
#include "play/match/WindManager.h"
#include "play/shooting/AimController.h"
#include "play/shooting/DragProcessor.h"
#include "play/shooting/HitScoreData.h"
#include "play/shooting/ShootData.h"
#include "play/shooting/ShooterManager.h"
#include "support/engine/RecordingSpeakers.h"
#include "support/engine/Sheets.h"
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
    // A hit without info is a miss and counts as 0, so a landed arrow adds an entry either way and
    // the waits for it end for misses too.
    EventManager::SetHitScoreEvent(
        [this](const HitScoreData& hit) { m_points.push_back(hit.info ? hit.info->point : 0); }, true);
  }

  void WatchTheArrowLand() {
    // The size is taken at the moment of the call, so the call must come before the arrow lands;
    // any new entry ends the wait, a target's or a hoop's.
    ASSERT_TRUE(RunUntil([this, before = m_points.size()] { return m_points.size() > before; }));
  }
  static float FieldOfView() { return ShooterManager::Required().GameCamera().fieldOfView; }

  std::vector<int> m_points;
};

TEST_F(ShootingJourney, TheRingUnderTheScopeScores) {
  Play(kCalmStage);
  // Rings 0.2 wide fit these shots: 0.3 falls in the second ring and gives 9, 0.9 in the fifth and
  // gives 6, 2.5 lies beyond the tenth, which ends at 2.0, and gives 0, and the centre gives 10.
  for (const Vec2& offset : {Vec2(0, 0.3f), Vec2(-0.9f, 0), Vec2(2.5f, 0), Vec2(0, 0)}) {
    ASSERT_TRUE(WaitForOwnTurn());
    const Mark mark = CentreOf(*NearestTarget(), offset);
    Draw();
    AimAt(mark);
    const Camera& eye = ShooterManager::Required().GameCamera();
    // With the aim settled, the arrow's starting point and the mark fall on the same spot of the
    // screen, within 2 units, so what the scope covers is what should be hit.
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

TEST_F(ShootingJourney, TheWindReadsOnceBesideTheTargetWhileAimingAndAtTheTopWhileTheArrowFlies) {
  Play(kWindyStage);
  // The top readout is judged by its alpha, 0 before the shot and 1 in flight, since its object
  // can be found in both cases.
  const auto topAlpha = [this] { return Shown("IngameCommon/windMain").GetComponent<Widget>()->GetColor().a; };
  const auto speed = [this](std::string_view indicator) {
    return Shown(std::string("IngameCommon/") + std::string(indicator))
        .FindDescendant("labelSpeed")
        ->GetComponent<Label>()
        ->GetText();
  };
  Run(1);
  EXPECT_EQ(topAlpha(), 0);
  EXPECT_EQ(speed("windMain"), speed("windScope"));
  Draw();
  AimAt(CentreOf(*NearestTarget()));
  Loose();
  Run(0.5f);
  EXPECT_FALSE(IsShown("IngameCommon/windScope"));
  EXPECT_EQ(topAlpha(), 1);
}

TEST_F(ShootingJourney, WindOfOneCostsAboutARing) {
  Play(kWindyStage);
  EXPECT_NEAR(DriftInWind(), 2 * 0.2f, 0.05f);
}

TEST_F(ShootingJourney, LettingGoEarlyOrCancellingCostsNoArrow) {
  Play(kCalmStage);
  int shots = 0;
  EventManager::SetShootEvent([&](int64_t, const std::shared_ptr<ShootData>&) { ++shots; }, true);
  // 0.3 seconds is less than the pull takes, about 0.79 by the numbers of the pace test below, so
  // the finger lifts while the bow is still being drawn.
  PressAt({360, 500});
  Run(0.3f);
  Release();
  Run(1);
  EXPECT_FALSE(Archer().IsPulling());

  Draw();
  Run(1);
  // Cancel is pressed while the drawing finger stays down; lifting that finger afterwards must
  // shoot nothing.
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

  // A full shot at the end shows that the turn was never used up, and its single 10 that no
  // earlier arrow had landed.
  ShootAtCentre();
  WatchTheArrowLand();
  EXPECT_THAT(m_points, ElementsAre(10));
}

// From the first draw of the bow to the hit, a stage draws from its own sheets (play, hud, controls, and combo for an
// inner ten's burst) and never from the menus' common sheet, which would put 27 MB more on the card: the cancel zone's
// cross and highlight and the burst's rays once came from there.
TEST_F(ShootingJourney, DrawingCancellingAimingAndAHitDrawOnlyTheStagesOwnSheets) {
  Play(kCalmStage);
  drawsFrames = true;
  constexpr size_t kGlyphsAndSmallPictures = size_t{2} << 20;
  const size_t ownSheets =
      SheetBytes("HudMedalGold") + SheetBytes("HudScopeRing") + SheetBytes("HudButton") + SheetBytes("ComboSunburst");
  // If the common sheet were a small one, drawing it could stay within the allowance unnoticed, so
  // its size is checked first.
  ASSERT_GT(SheetBytes("IconClose"), ownSheets) << "the common sheet";
  const auto expectOwnSheets = [&](std::string_view moment) {
    EXPECT_LE(Graphics::PictureBytes(), ownSheets + kGlyphsAndSmallPictures) << moment;
  };

  Draw();
  Run(0.5f);
  ASSERT_TRUE(IsShown("scriptCancel/objImageRoot"));
  expectOwnSheets("drawn");
  // The finger must leave the cancel zone again before Loose, since letting go there shoots
  // nothing; this is the place it goes back to.
  const Vec2 bowFinger = Screen::Size() * Vec2(0.5f, 0.45f);
  MoveFingerTo(PointOf("scriptCancel/objCollider"));
  Run(0.3f);
  ASSERT_TRUE(IsShown("scriptCancel/objHighlight"));
  expectOwnSheets("over the cancel zone");
  MoveFingerTo(bowFinger);
  AimAt(CentreOf(*NearestTarget()));
  Loose();
  WatchTheArrowLand();
  ASSERT_TRUE(RunUntil([this] { return IsShown("scriptEffCombo"); }, 2)) << "an inner ten's burst";
  Run(0.3f);
  expectOwnSheets("the hit");
  EXPECT_THAT(m_points, ElementsAre(10));
}

// The wind's readouts, beside the target while aiming and at the top while the arrow flies, likewise.
TEST_F(ShootingJourney, TheWindsReadoutsDrawOnlyTheStagesOwnSheets) {
  Play(kWindyStage);
  drawsFrames = true;
  constexpr size_t kGlyphsAndSmallPictures = size_t{2} << 20;
  const size_t ownSheets = SheetBytes("HudMedalGold") + SheetBytes("HudScopeRing") + SheetBytes("HudButton");
  Draw();
  Run(0.5f);
  ASSERT_TRUE(IsShown("IngameCommon/windScope"));
  EXPECT_LE(Graphics::PictureBytes(), ownSheets + kGlyphsAndSmallPictures) << "aiming";
  // Loosed without aiming: only the flight matters here, not where the arrow ends.
  Loose();
  Run(0.5f);
  ASSERT_TRUE(IsShown("IngameCommon/windMain"));
  EXPECT_LE(Graphics::PictureBytes(), ownSheets + kGlyphsAndSmallPictures) << "the arrow in flight";
}

TEST_F(ShootingJourney, AFingerHeldThroughTheChangeOfTurnDrawsAtTheBowsPace) {
  constexpr float kPullClip = 0.45f;          // seconds, as the bow is made
  constexpr float kPaceWithoutItems = 0.57f;  // 1.2 x 0.475
  Play(kCalmStage);
  ShootAtCentre();
  // The finger goes down before the next turn comes and stays down until the Release below.
  PressAt({360, 560});
  ASSERT_TRUE(WaitForOwnTurn());
  EXPECT_TRUE(Archer().IsPulling()) << "the held finger draws without being lifted";

  const float start = Time::Now();
  ASSERT_TRUE(RunUntil([] { return Archer().IsAiming(); }, 3));
  // 0.45 / 0.57 is about 0.79 seconds from the start of the turn to the aim, give or take 0.05.
  EXPECT_NEAR(Time::Now() - start, kPullClip / kPaceWithoutItems, 0.05f);
  Release();
  WatchTheArrowLand();
  EXPECT_EQ(m_points.size(), 2u);
}

// A finger that draws while the turn changes must still find the cancel zone bare: the item buttons and the pause
// button that the ready turn offers stand over it, and come back only when the bow is let down.
TEST_F(ShootingJourney, ABowDrawnThroughTheChangeOfTurnLeavesTheCancelZoneBare) {
  constexpr int kWindBreak = 2001;
  StartOffline();
  GlobalData::Instance().game_mode2 = CommonDefines::GameMode::None;  // items are for those with an account
  UserManager::LocalPlayer()->AddItem(kWindBreak, 2);
  JumpIntoStage(kCalmStage);
  ASSERT_TRUE(WaitForOwnTurn());
  ASSERT_TRUE(IsShown("InGameStage/btnItem1"));
  ShootAtCentre();
  PressAt({360, 560});
  ASSERT_TRUE(WaitForOwnTurn());
  ASSERT_TRUE(RunUntil([] { return Archer().IsAiming(); }, 3));
  Run(0.5f);
  EXPECT_TRUE(IsShown("scriptCancel/objImageRoot"));
  EXPECT_FALSE(IsShown("InGameStage/btnItem1"));
  EXPECT_FALSE(IsShown("InGameStage/btnItem2"));
  EXPECT_FALSE(IsShown("InGameStage/btnPause"));

  TapAt(PointOf("scriptCancel/objCollider"), 1);
  Release();
  Run(1);
  EXPECT_TRUE(IsShown("InGameStage/btnItem1")) << "offered again once the bow is down";
  EXPECT_TRUE(IsShown("InGameStage/btnPause"));
}

// The scope's wind reading stands beside the ring, never over a target that the player may aim at next: the plates
// of a sweep brought close, and the balloons over a swinging target, with each of them in the scope in turn.
TEST_F(ShootingJourney, TheWindReadingHidesNoTarget) {
  constexpr int kCloseUp = 2002;
  const struct {
    int stage;
    bool closeUp;
  } cases[] = {{7, true}, {8, false}};
  // Frames a target on the screen: its centre and the points half a width aside and half a height
  // up are projected, and the distances between them give the half sizes.
  const auto faceOf = [](const Camera& eye, const TargetObject& target) {
    const Vec3 centre = target.transCenter->Position();
    const Vec2 middle(eye.WorldToScreen(centre));
    const Vec2 half(std::abs(eye.WorldToScreen(centre + Vec3(target.width / 2, 0, 0)).x - middle.x),
                    std::abs(eye.WorldToScreen(centre + Vec3(0, target.height / 2, 0)).y - middle.y));
    return Rect::Between(middle - half, middle + half);
  };
  const auto overlaps = [](const Rect& a, const Rect& b) {
    // The comparisons are strict: rectangles that only touch, such as 0 to 10 beside 10 to 20, do
    // not overlap.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
  };
  const auto standing = [] {
    std::vector<TargetObject*> targets;
    for (const auto& target : FieldManager::Required().Targets()) {
      if (target->IsActivated() && target->transCenter->IsActiveInHierarchy()) targets.push_back(target.get());
    }
    return targets;
  };
  for (const auto& each : cases) {
    StartOffline();
    GlobalData::Instance().game_mode2 = CommonDefines::GameMode::None;  // items are for those with an account
    UserManager::LocalPlayer()->AddItem(kCloseUp, 1);
    JumpIntoStage(each.stage);
    ASSERT_TRUE(WaitForOwnTurn());
    if (each.closeUp) {
      Tap("InGameStage/btnItem2");
      Run(1);
      ASSERT_TRUE(WaitForOwnTurn());
    }
    Draw();
    WindManager::Instance().SetWind({1, 0, 0}, 1);
    const Camera& eye = *FieldManager::Required().GetMainCamera();
    for (TargetObject* aimed : standing()) {
      AimAt(CentreOf(*aimed));
      Step(2);
      const Vec2 size = Shown("IngameCommon/windScope").GetComponent<Widget>()->Size();
      const Vec2 middle = PointOf("IngameCommon/windScope");
      const Rect reading = Rect::Between(middle - size / 2.f, middle + size / 2.f);
      // The reading is held against all targets that stand at this moment, the aimed one included,
      // since both the reading and the targets shift with the aim.
      for (const TargetObject* other : standing()) {
        EXPECT_FALSE(overlaps(reading, faceOf(eye, *other))) << "stage " << each.stage;
      }
    }
    Restart();
  }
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
    // The names pile up over both shots, so the near one, which must add none, comes first; the
    // other way round, the count would still hold the far one's whistle.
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
  // The turn is taken while the bow is drawn, and the cancel event is then raised directly; coming
  // late, it must not start the drag again.
  Archer().Activate(CommonDefines::FireType::None);
  EventManager::ExecuteEvent_ForceTouch(1);
  EXPECT_FALSE(DragProcessor::Drags().IsActivated);
}

TEST_F(ShootingJourney, ATiredArmCanStillHit) {
  Play(kCalmStage);
  Draw();
  Run(23);
  // Makes sure that the arm really is tired after 23 seconds; otherwise the 10 below would prove
  // nothing.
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
  // The arrow may miss: a miss adds its 0 and ends the wait as well.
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
  // A fixed time instead of WatchTheArrowLand, which would return at the hoop's 5, before the same
  // arrow reaches the target behind it for the 10.
  Run(2);
  EXPECT_THAT(m_points, ElementsAre(5, 10));
}

TEST_F(ShootingJourney, BurstFruitGrowsBack) {
  Play(kFruitStage);
  // The reference is held over the burst, so the test sees this same target come back and not
  // another one.
  const TargetObject& fruit = *NearestTarget();
  ShootAtCentre();
  WatchTheArrowLand();
  EXPECT_FALSE(fruit.IsActivated());
  EXPECT_TRUE(RunUntil([&] { return fruit.IsActivated(); }));
}

}  // namespace
