/*
 * Flies the shot cameras along a path and checks where they are after a given time, how a hit or a
 * time-out moves them, and when they slow the clock. Film spawns a camera, starts it with On and
 * then gives it a ground height. The tests advance time and read the node's position or the time
 * scale. The arrow that serves as target is spawned with the fixture, so it exists before Film
 * reads its head.
 */
#include "play/cameras/MoveCamera.h"

#include "base/Format.h"
#include "engine/scene/Time.h"
#include "play/match/EventManager.h"
#include "play/shooting/ArrowObject.h"
#include "support/engine/Driver.h"

namespace {

using CommonDefines::FireType;

class MoveCameraTest : public Driver {
 protected:
  IGameCamera& Film(std::string_view kind, FireType type, bool allowsSlowMotion = false) {
    IGameCamera& camera =
        *Spawn(Format(R"(<{0} component="Camera" destSideRange="0"/>)", kind)).GetComponent<IGameCamera>();
    camera.On({.id = 7,
               .fireType = type,
               .fVelocity = 72,
               .targetTrans = m_arrow.HeadTrans(),
               .startPos = {0, 1.5f, 0},
               .destPos = {0, 1.5f, 60},
               .nearTargetPos = {0, 3, 50},
               .use_slow_cam = allowsSlowMotion});
    camera.SetGroundMaxHeight(2.5f);
    return camera;
  }

  ArrowObject& m_arrow =
      *Spawn(R"(<ArrowObject at="0 3 50"><Node id="transHeader"/></ArrowObject>)").GetComponent<ArrowObject>();
};

TEST_F(MoveCameraTest, FollowsTheFlightAboveTheGround) {
  const IGameCamera& own = Film("MoveCamera", FireType::Normal);
  const IGameCamera& rivals = Film("RivalMoveCamera", FireType::Normal);
  Run(1.05f);
  // The path runs at height 1.5, but the ground maximum of 2.5 lifts the camera. After 1.05
  // seconds this one has arrived, while the rival's needs 1.25 for the same 60 units and is near z
  // 50.4.
  EXPECT_LT(glm::distance(own.Node().Position(), Vec3(0, 2.5f, 60)), 0.01f);
  EXPECT_NEAR(rivals.Node().Position().z, 60 * 1.05f / 1.25f, 1);
}

TEST_F(MoveCameraTest, ClosesInOnTheHit) {
  IGameCamera& camera = Film("RivalMoveCamera", FireType::Normal);
  Run(0.4f);
  camera.OnCollision(nullptr, m_arrow);
  Run(2);
  EXPECT_LT(glm::distance(camera.Node().Position(), Vec3(0, 3, 41)), 1.2f);
}

TEST_F(MoveCameraTest, OnlyADecidingShotRunsInSlowMotion) {
  Film("MoveCamera", FireType::Normal, true);
  Film("MoveCamera", FireType::GameEnd, false);
  Step();
  // The first camera may slow down but has an ordinary shot, the second has the deciding shot but
  // no permission. Slow motion needs both.
  EXPECT_EQ(Time::Scale(), 1);
  Film("MoveCamera", FireType::GameEnd, true);
  Run(1.4f);
  EXPECT_EQ(Time::Scale(), 0.02f);
  Run(0.2f);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MoveCameraTest, ATimeOutLooksAtTheTargetForASecond) {
  int64_t ended = 0;
  EventManager::SetEndMissPlayEvent([&](int64_t id) { ended = id; }, true);
  const IGameCamera& camera = Film("MoveCamera", FireType::TimeOut);
  Run(1.1f);
  EXPECT_EQ(ended, 7);
  EXPECT_NEAR(camera.Node().Position().z, 40, 0.01f);
}

}  // namespace
