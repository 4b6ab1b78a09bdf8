/*
 * Turns the finger's place along a track into a value from 0 to 1 and, late in each frame, carries
 * that value to the bar and the thumb. Pressing and dragging update the value before the base
 * class reports the touch.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/Sprite.h"
#include "engine/widgets/UIRoot.h"

void Slider::SetValue(float value) {
  value = Math::Clamp01(value);
  // Clamping comes first, so 1.3 on a slider already at 1 announces nothing.
  if (std::exchange(m_value, value) == value) return;
  changed(value);
  SendUpward(m_change);
}

void Slider::OnPress(bool isPressed) {
  if (isPressed) FollowFinger();
  TouchArea::OnPress(isPressed);
}

void Slider::OnDrag(Vec2 delta) {
  FollowFinger();
  TouchArea::OnDrag(delta);
}

Rect Slider::Track() const {
  const Widget* widget = GetComponent<Widget>();
  return widget ? widget->InnerRect() : LocalRect();
}

void Slider::FollowFinger() {
  if (!IsActiveAndEnabled()) return;
  const Rect track = Track();
  SetValue(Math::InverseLerp(track.x, track.Max().x, UIRoot::ScreenToLocal(Node(), TouchPosition()).x));
}

void Slider::Show() {
  if (bar && &bar->Node() != &Node()) bar->SetFillAmount(m_value);
  if (!thumb) return;
  const Rect track = Track();
  Vec3 position = thumb->LocalPosition();
  // On a track from -100 with a width of 200, a value of 0.75 gives 50, less the thumb's layout
  // origin.
  position.x = track.x + track.width * m_value - thumb->LayoutOrigin().x;
  thumb->SetLocalPosition(position);
}
