/*
 * Flies the path planned by MoveCamera, then on a hit chases the arrow's head for as long as that
 * object is there. OnModeSet has to run before On, since the path's time depends on the distance
 * it sets.
 */
#include "play/cameras/HuntingCamera.h"

#include "core/GlobalData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "play/shooting/ArrowObject.h"

void HuntingCamera::OnModeSet() {
  const bool isTimeRace = GlobalData::Instance().game_mode == CommonDefines::GameMode::Stage;
  // For a flight of 100 at speed 50 the path takes (100 + 40) / 50 = 2.8 s in Stage mode, else 3
  // s.
  m_distanceOffset = isTimeRace ? 40 : 50;
  m_arrowDeltaRate = isTimeRace ? 0.5f : 1;
}

void HuntingCamera::On(const ShotView& shot) {
  PlanPath(shot);
  GetCamera().motionBlur = true;
  Run(Follow());
}

void HuntingCamera::OnCollision(TargetObject*, ArrowObject& arrow) {
  GetCamera().motionBlur = false;
  Run(Chase(arrow.HeadTrans()));
}

Sequence HuntingCamera::Chase(Ref<SceneObject> head) {
  constexpr float kLookSmoothTime = 0.1f;
  constexpr float kMoveSmoothTime = 0.5f;
  constexpr float kPause = 0.5f;
  // The gap at the moment of the hit, scaled: 20 units become 10 at a rate of 0.5.
  const Vec3 offset = (Node().Position() - head->Position()) * m_arrowDeltaRate;
  Vec3 lookSpeed;
  Vec3 moveSpeed;
  for (float time = 0; head; time += Time::Delta()) {
    // Until the pause is over the camera only turns.
    if (time > kPause) {
      const Vec3 goal = head->Position() + offset;
      Node().SetPosition(
          AboveGround(Math::SmoothDamp(Node().Position(), goal, moveSpeed, kMoveSmoothTime, Time::Delta())));
    }
    m_lastLookAtPos = Math::SmoothDamp(m_lastLookAtPos, head->Position(), lookSpeed, kLookSmoothTime, Time::Delta());
    Node().LookAt(m_lastLookAtPos);
    co_await NextFrame();
  }
}
