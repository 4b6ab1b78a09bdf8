/*
 * Holds the steps that the shot cameras share. A camera calls Begin first, which stores the shot
 * that the other steps read, and then starts a move through Run. A move is a sequence that places
 * or turns the node frame by frame, and it ends early when another is run or the camera goes off.
 */
#include "play/cameras/IGameCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "play/match/EventManager.h"
#include "play/match/Timer.h"
#include "shell/animation/Ease.h"

namespace {

constexpr float kSetEndTimeScale = 0.05f;
constexpr float kGameEndTimeScale = 0.02f;
constexpr float kSlowMotionTime = 1.5f;  // real seconds

constexpr float kMoveTime = 1;
constexpr float kPauseAfterHit = 0.2f;
constexpr float kCloseInEaseTime = 1.5f;
constexpr float kCloseDistance = 9;
constexpr float kTurnEaseTime = 0.7f;

}  // namespace

Camera& IGameCamera::GetCamera() const { return *m_camera; }

void IGameCamera::Begin(const ShotView& shot) {
  StopAllSequences();
  m_camera->SetEnabled(true);
  m_shot = shot;
}

void IGameCamera::Off() {
  StopAllSequences();
  m_camera->SetEnabled(false);
  // A shot cut short before its hit or miss would otherwise leave the blur on.
  m_camera->motionBlur = false;
}

void IGameCamera::Run(Sequence move) {
  StopAllSequences();
  StartSequence(std::move(move));
}

void IGameCamera::StartSlowMotionIfDue() const {
  using enum CommonDefines::FireType;
  if (!m_shot.use_slow_cam || (m_shot.fireType != SetEnd && m_shot.fireType != GameEnd)) return;
  const float scale = m_shot.fireType == SetEnd ? kSetEndTimeScale : kGameEndTimeScale;
  Timer::Instance().OnStartTimeScale(scale, kSlowMotionTime, m_shot.is_enough_far);
}

// Until a ground height is set the limit is the lowest float, so no point is raised.
Vec3 IGameCamera::AboveGround(Vec3 point) const { return {point.x, std::max(point.y, m_fGroundMaxHeight), point.z}; }

bool IGameCamera::IsArrowShown() const { return m_shot.targetTrans && m_shot.targetTrans->IsActiveInHierarchy(); }

// Needs targetTrans, so test IsArrowShown first. The remembered point is where CloseIn and
// TurnToTarget begin their turn, which avoids a jump of the view.
void IGameCamera::LookAtArrow() {
  m_lastLookAtPos = m_shot.targetTrans->Position();
  Node().LookAt(m_lastLookAtPos);
}

Sequence IGameCamera::WatchArrow() {
  while (IsArrowShown()) {
    LookAtArrow();
    co_await NextFrame();
  }
}

Sequence IGameCamera::CloseIn(Delegate<std::optional<Vec3>()> subject) {
  co_await Seconds(kPauseAfterHit);
  const Vec3 from = Node().Position();
  for (float time = 0; time <= kMoveTime; time += Time::Delta()) {
    // Asked anew each frame, so a subject that moves is followed.
    const std::optional<Vec3> point = subject();
    if (!point) break;
    // Squaring the time makes the start slow: after 0.5 s the ease has been fed only 0.25 of its
    // 1.5.
    const float share = Ease::CubicOut(1, time * time, kCloseInEaseTime, 0);
    // Ends up short of the point, back along m_direction, which the camera's On must have set.
    Node().SetPosition(Math::Lerp(from, AboveGround(*point - m_direction * kCloseDistance), share));
    Node().LookAt(Math::Lerp(m_lastLookAtPos, *point, share));
    co_await NextFrame();
  }
}

Sequence IGameCamera::TurnToTarget(Vec3 goal) {
  const Vec3 from = Node().Position();
  for (float time = 0; time < kMoveTime; time += Time::Delta()) {
    const float share = Ease::CubicOut(1, time, kTurnEaseTime, 0);
    Node().SetPosition(AboveGround(Math::Lerp(from, goal, share)));
    Node().LookAt(Math::Lerp(m_lastLookAtPos, m_shot.nearTargetPos, share));
    co_await NextFrame();
  }
  // Reached only when the turn runs to its end: a Run or Off before that drops the event.
  EventManager::ExecuteEvent_EndMissPlay(m_shot.id);
}
