/*
 * Shoots arrows at discs and compares the order of the events they raise: a hit at each target,
 * its score or a miss, and the end of the flight. The solver works out the whole shot beforehand,
 * and the arrow then plays it back over time. Points come separately, stored on the shooter's
 * player under a shot key, and may be there before the flight or only after it. The fixture writes
 * each event into one list, so a test checks order and number together.
 */
#include "play/shooting/ArrowObject.h"

#include <gmock/gmock.h>

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "play/match/EventManager.h"
#include "play/shooting/HitData.h"
#include "play/shooting/HitScoreData.h"
#include "support/game/FieldDriver.h"

namespace {

using testing::ElementsAre;

constexpr int kPassThrough = 4;
constexpr int64_t kLocal = 1;
constexpr int64_t kRival = 2;

class ArrowTest : public FieldDriver {
 protected:
  ArrowTest() {
    UserManager::LocalPlayer()->SessionID = kLocal;
    UserManager::RivalPlayer()->SessionID = kRival;
    EventManager::SetHitEvent(
        [this](const HitData& hit) {
          m_events.push_back(Format("hit {0}", hit.target->ID()));
          // Noted before the field handles the hit, so that it's the arrow's place at the moment
          // of the event.
          m_hitPlaces.push_back(hit.arrow->Node().Position());
          Field().SetHitProcess(hit);
        },
        true);
    EventManager::SetHitScoreEvent(
        [this](const HitScoreData& hit) {
          // A score event without info is how a miss is told.
          m_events.push_back(hit.info ? Format("score {0}", hit.info->point) : "miss");
        },
        true);
    EventManager::SetHitEndEvent([this](ArrowObject*) { m_events.push_back("end"); }, true);
  }

  static std::shared_ptr<ShootData> ShotAt(float x) { return Solver().AimedShot(SightTo({x, kEyeHeight + 0.01f, 50})); }

  ArrowObject& Fly(const std::shared_ptr<ShootData>& shot, int64_t shooter = kLocal) {
    ArrowObject& arrow = TakeArrow();
    arrow.Shoot(shooter, shot, CommonDefines::ARROW_SPEED);
    Run(2);
    return arrow;
  }

  std::vector<std::string> m_events;
  std::vector<Vec3> m_hitPlaces;
};

TEST_F(ArrowTest, AStoppedArrowEndsOnceAndSticksInTheFace) {
  LoadField({Disc(1, 30, kPassThrough), Disc(2, 50)});
  const auto shot = ShotAt(0.2f);
  // Key and points are in place before the flight, each point paired with a target's id. That's
  // why each score directly follows its hit instead of coming after the end.
  shot->shotKey = 1;
  UserManager::LocalPlayer()->AddShotData(1, {{1, 9}, {2, 10}}, 0, false);
  const ArrowObject& arrow = Fly(shot);
  EXPECT_THAT(m_events, ElementsAre("hit 1", "score 9", "hit 2", "score 10", "end"));
  EXPECT_TRUE(arrow.IsAttached());
  EXPECT_NEAR(arrow.HeadTrans()->Position().z, 50, 0.01f);
  EXPECT_EQ(arrow.ShootEndMaterial(), CommonDefines::EnvMaterials::None);
}

TEST_F(ArrowTest, AHitExactlyOnAFrameStillEndsTheFlight) {
  AllowError("Hit Packet not arrived!");
  LoadField({Disc(1, 50)});
  const auto shot = ShotAt(0.2f);
  // Hit and end fall on the same instant, which is also a frame's. The hit must still come first
  // and the end must not be lost.
  shot->lifeTime = shot->listResults.at(0).hitTime = 0.5f;
  Fly(shot);
  EXPECT_THAT(m_events, ElementsAre("hit 1", "end"));
}

TEST_F(ArrowTest, PointsThatComeLateAreAnnouncedOnceTheyAreThere) {
  AllowError("Hit Packet not arrived!");
  LoadField({Disc(1, 50)});
  ArrowObject& arrow = Fly(ShotAt(0.2f));
  // True means that points are still awaited. Once they have been announced it returns false, and
  // a further call doesn't announce them again.
  EXPECT_TRUE(arrow.CheckScoreEvents());

  arrow.SetShotKey(1);
  UserManager::LocalPlayer()->AddShotData(1, {{1, 10}}, 0, false);
  EXPECT_FALSE(arrow.CheckScoreEvents());
  EXPECT_FALSE(arrow.CheckScoreEvents());
  EXPECT_THAT(m_events, ElementsAre("hit 1", "end", "score 10"));
}

TEST_F(ArrowTest, AMissIsAnnouncedOnce) {
  LoadField({Disc(1, 50)});
  ArrowObject& arrow = Fly(ShotAt(5));
  arrow.SetShotKey(1);
  arrow.CheckScoreEvents();
  arrow.CheckScoreEvents();
  EXPECT_THAT(m_events, ElementsAre("end", "miss"));
  EXPECT_EQ(arrow.ShootEndMaterial(), CommonDefines::EnvMaterials::wood);
}

TEST_F(ArrowTest, TheRivalsArrowGoesToWhereTheTargetsStandOnThisField) {
  AllowError("Hit Packet not arrived!");
  LoadField({Disc(1, 50, kPassThrough)});
  const auto shot = ShotAt(0.2f);
  // The target moves after the shot was solved, from x = 0 to x = 6. The hit 0.2 beside its centre
  // must move along to about 6.2, while the flight still ends at the destination stored in the
  // shot.
  Target(1).SetPos(6, kEyeHeight, 50);
  const ArrowObject& arrow = Fly(shot, kRival);
  EXPECT_NEAR(m_hitPlaces.at(0).x, 6.2f, 0.4f);
  EXPECT_LT(glm::distance(arrow.Node().Position(), shot->fireDestPos), 0.001f);
}

}  // namespace
