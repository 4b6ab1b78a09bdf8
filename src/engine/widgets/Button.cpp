/*
 * Moves the button's picture like a damped spring. Touch events set a goal through SinkTo, the
 * Spring sequence brings m_sunk towards it frame by frame, and ApplySinking turns m_sunk into
 * scale, shift and tint.
 */
#include "engine/widgets/Button.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/widgets/WidgetChanges.h"

namespace {

// For each frame: quick enough for the shortest tap to show, and loose enough for one rebound.
constexpr float kStiffness = 0.4f;
constexpr float kSpeedKept = 0.55f;
constexpr float kAtRest = 0.01f;

}  // namespace

void Button::OnPress(bool isPressed) {
  m_isHeld = isPressed;
  SinkTo(isPressed ? 1 : 0);
  TouchArea::OnPress(isPressed);
}

void Button::OnDragOver() {
  if (m_isHeld) SinkTo(1);
  TouchArea::OnDragOver();
}

void Button::OnDragOut() {
  SinkTo(0);
  TouchArea::OnDragOut();
}

void Button::OnClickLost() {
  m_isHeld = false;
  SinkTo(0);
}

void Button::OnDisable() {
  m_spring.Stop();
  m_isHeld = false;
  m_sunk = m_goal = 0;
  ++WidgetChanges::Current().look;
}

void Button::SinkTo(float goal) {
  if (!IsActiveAndEnabled() || std::exchange(m_goal, goal) == goal) return;
  // A spring under way reads m_goal afresh in every frame, so only a resting one has to be
  // started.
  if (!m_spring.IsRunning()) m_spring = StartSequence(Spring());
}

Sequence Button::Spring() {
  // Speed is tested too, because the picture can pass the goal while still moving. From 0 to 1,
  // m_sunk goes 0.4, 0.86, about 1.17, and then turns back.
  for (float speed = 0; std::abs(m_goal - m_sunk) > kAtRest || std::abs(speed) > kAtRest;) {
    speed = speed * kSpeedKept + (m_goal - m_sunk) * kStiffness;
    m_sunk += speed;
    ++WidgetChanges::Current().look;
    co_await NextFrame();
  }
  m_sunk = m_goal;
  ++WidgetChanges::Current().look;
}

void Button::ApplySinking(Mat4& matrix, Color& tint) const {
  if (m_sunk == 0) return;
  const float scale = 1 + (m_pressedScale - 1) * m_sunk;
  // The first part keeps the centre in place while scaling: at 100 with scale 0.95 it adds 5, and
  // 95 + 5 is 100 again.
  const Vec2 shift = LocalRect().Center() * (1 - scale) + m_pressedOffset * m_sunk;
  matrix = glm::scale(glm::translate(matrix, Vec3(shift, 0)), Vec3(scale));
  tint = tint * Math::Lerp(Color(), m_pressedTint, m_sunk);
}
