/*
 * Runs a sequence that turns elapsed time into eased progress and applies it to the object's
 * scale, place, angle and alpha once a frame. Starting again stops the running sequence first, so
 * two never drive the object together. Only a tween that plays once comes to an end and raises its
 * event.
 */
#include "engine/widgets/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Tintable.h"
#include "engine/scene/Time.h"

namespace {

float Eased(Tween::Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - t;
  switch (ease) {
    case Tween::Ease::In: return t * t * t;
    case Tween::Ease::Out: return 1 - left * left * left;
    case Tween::Ease::InOut: return t * t * (3 - 2 * t);
    // Overshoots before it settles: at t = 0.5 this gives 1.0875, and at t = 1 exactly 1.
    case Tween::Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    default: return t;
  }
}

}  // namespace

void Tween::OnEnable() {
  if (playWhenShown) Play();
}

void Tween::Start(bool isReversed) {
  m_motion.Stop();
  m_motion = StartSequence(Run(isReversed));
}

Sequence Tween::Run(bool isReversed) {
  // Time starts below zero, so the starting pose already shows during the delay.
  for (float time = -delay;; time += Time::UnscaledDelta()) {
    // The floor keeps a duration of 0 from dividing by zero.
    const float laps = std::max(time, 0.f) / std::max(duration, Time::kStep);
    // At 1.25 laps, Once stays at 1, Repeat is at 0.25 and PingPong is on its way back at 0.75.
    const float progress = loop == Loop::Once     ? std::min(laps, 1.f)
                           : loop == Loop::Repeat ? Math::Repeat(laps, 1)
                                                  : 1 - std::abs(Math::Repeat(laps, 2) - 1);
    Apply(Eased(ease, isReversed ? 1 - progress : progress));
    if (loop == Loop::Once && laps >= 1) break;
    co_await NextFrame();
  }
  finished();
}

void Tween::Apply(float progress) {
  SceneObject& object = Node();
  if (fromScale != toScale) {
    // Taken only once, so a replay from a half-shrunk state still counts from the resting scale.
    if (!m_restScale) m_restScale = object.LocalScale();
    object.SetLocalScale(*m_restScale * glm::mix(fromScale, toScale, progress));
  }
  if (fromOffset != toOffset) {
    const Vec2 offset = glm::mix(fromOffset, toOffset, progress);
    // Adds only the difference from the last offset, so moves made by others in between survive.
    object.SetLocalPosition(object.LocalPosition() + Vec3(offset - std::exchange(m_appliedOffset, offset), 0));
  }
  if (fromAngle != toAngle) {
    const float angle = glm::mix(fromAngle, toAngle, progress);
    const Quat turn = Math::AngleAxis(angle - std::exchange(m_appliedAngle, angle), kForward);
    object.SetLocalRotation(glm::normalize(object.LocalRotation() * turn));
  }
  if (auto* tintable = fromAlpha != toAlpha ? GetComponent<Tintable>() : nullptr) {
    tintable->SetAlpha(Math::Lerp(fromAlpha, toAlpha, progress));
  }
}
