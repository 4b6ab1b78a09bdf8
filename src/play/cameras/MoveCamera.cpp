/*
 * Plans a curve with random side offsets from the shot's start to its destination, and moves along
 * it while looking at the arrow. A timed-out shot gets the turn to the nearest target instead. A
 * hit swaps the flight for closing in, and a miss leaves the camera where it is.
 */
#include "play/cameras/MoveCamera.h"

#include "base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "play/shooting/ArrowObject.h"
#include "shell/animation/Bezier.h"

void MoveCamera::On(const ShotView& shot) {
  constexpr float kTimeOutDistance = 10;
  PlanPath(shot);
  if (shot.fireType == CommonDefines::FireType::TimeOut) {
    GetCamera().motionBlur = false;
    return Run(TurnToTarget(shot.nearTargetPos - m_direction * kTimeOutDistance));
  }
  Run(Follow());
  StartSlowMotionIfDue();
}

void MoveCamera::PlanPath(const ShotView& shot) {
  Begin(shot);
  Node().SetPosition(shot.startPos);
  m_direction = Math::Normalized(shot.destPos - shot.startPos);
  m_startPos = shot.startPos + Vec3(DrawSideOffset(m_startSideRange), m_startAddHeight, 0);
  m_targetPos = shot.destPos + Vec3(DrawSideOffset(m_destSideRange), m_destAddHeight, 0);
  // A distance of 60 with 15 extra at speed 50 takes 75 / 50 = 1.5 s.
  m_moveTime = (glm::distance(shot.startPos, shot.destPos) + ExtraDistance()) / shot.fVelocity;
}

float MoveCamera::DrawSideOffset(float range) const { return Random::Range(-range, range); }

Vec3 MoveCamera::PointOnPath(float progress) const {
  // The end point is also the control point, so at progress 0.5 three quarters of the way is done.
  return Bezier{m_startPos, m_targetPos, m_targetPos}.GetPointAtTime(progress);
}

Sequence MoveCamera::Follow() {
  Node().SetPosition(m_startPos);
  if (IsArrowShown()) LookAtArrow();
  for (float time = 0; time < m_moveTime;) {
    co_await NextFrame();
    time += Time::Delta();
    Node().SetLocalPosition(AboveGround(PointOnPath(time / m_moveTime)));
    if (!IsArrowShown()) break;
    LookAtArrow();
  }
}

void MoveCamera::OnCollision(TargetObject*, ArrowObject& arrow) {
  GetCamera().motionBlur = false;
  // Stored before Run, because the subject below reads the head through m_shot on each frame.
  m_shot.targetTrans = arrow.HeadTrans();
  Run(CloseIn([this] { return IsArrowShown() ? std::optional(m_shot.targetTrans->Position()) : std::nullopt; }));
}

void MoveCamera::OnMiss() {
  GetCamera().motionBlur = false;
  StopAllSequences();
}
