/*
 * Places the camera at a random spot by the target, then watches the arrow.
 */
#include "play/cameras/TargetCamera.h"

#include "base/Random.h"

void TargetCamera::On(const ShotView& shot) {
  Begin(shot);
  m_direction = Math::Normalized(shot.nearTargetPos - shot.startPos);
  const Vec3 aside = glm::cross(m_direction, kUp) * Random::Range(-m_sideRange, m_sideRange);
  Node().SetPosition(shot.nearTargetPos - m_direction * m_moveRate + aside + kUp * Random::Range(0.f, m_heightRange));
  // With no flight to watch, it goes straight to the miss move, which reports its end.
  if (shot.fireType == CommonDefines::FireType::TimeOut) return OnMiss();
  Run(WatchArrow());
  StartSlowMotionIfDue();
}

void TargetCamera::OnCollision(TargetObject*, ArrowObject&) {
  // The point is fixed, so this move is not cut short for want of a subject.
  Run(CloseIn([center = m_shot.nearTargetPos] { return std::optional(center); }));
}
