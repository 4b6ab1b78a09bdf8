/*
 * Turns the finger's place on the track into a value from 0 to 1, and each frame sizes and places
 * the thumb from the value and the share in view. A finger's move raises the event, while the list
 * reports back through a call that does not, so the two cannot set each other off in a loop.
 */
#include "engine/widgets/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"

namespace {

constexpr float kShortestThumb = 48;
constexpr float kFadePerFrame = 0.1f;

}  // namespace

void ScrollBar::SetValue(float value) {
  value = Math::Clamp01(value);
  if (std::exchange(m_value, value) != value) changed(value);
}

void ScrollBar::Show(float value, float barSize) {
  m_value = Math::Clamp01(value);
  m_barSize = Math::Clamp01(barSize);
}

void ScrollBar::OnPress(bool isPressed) {
  if (isPressed && m_barSize < 1) {
    const float travel = LocalRect().Size()[Axis()] - ThumbLength();
    m_grip = ValueUnderFinger() - m_value;
    // The grip is a share of the travel. With a track of 400 and a thumb of 100, a finger 30 units
    // from the thumb's middle has a grip of 0.1 and keeps it; at 90 units it is beyond the thumb's
    // half of 50.
    if (std::abs(m_grip) * travel > ThumbLength() / 2) m_grip = 0;  // beside the thumb, which jumps there
    SetValue(ValueUnderFinger() - m_grip);
  }
  TouchArea::OnPress(isPressed);
}

void ScrollBar::OnDrag(Vec2 delta) {
  if (m_barSize < 1) SetValue(ValueUnderFinger() - m_grip);
  TouchArea::OnDrag(delta);
}

float ScrollBar::ThumbLength() const {
  const float track = LocalRect().Size()[Axis()];
  // The track has the last word, so on one shorter than 48 the thumb fills it.
  return std::min(track, std::max(kShortestThumb, std::round(track * m_barSize)));
}

float ScrollBar::ValueUnderFinger() const {
  const Rect track = LocalRect();
  // At least 1, since a thumb as long as its track would mean a division by zero.
  const float travel = std::max(1.f, track.Size()[Axis()] - ThumbLength());
  const float fromMiddle = (UIRoot::ScreenToLocal(Node(), TouchPosition()) - track.Center())[Axis()] / travel;
  // Values grow downwards but y grows upwards, hence the sign. The result can lie outside 0 to 1;
  // SetValue clamps it.
  return 0.5f + (m_movement == Movement::Vertical ? -fromMiddle : fromMiddle);
}

void ScrollBar::OnLateUpdate() {
  const Rect track = LocalRect();
  const float length = ThumbLength();
  const bool isVertical = m_movement == Movement::Vertical;
  isVertical ? thumb->SetHeight(length) : thumb->SetWidth(length);

  SceneObject& object = thumb->Node();
  const float middle = (track.Size()[Axis()] - length) * (isVertical ? 0.5f - m_value : m_value - 0.5f);
  const Vec2 toOrigin = track.Center() - thumb->LocalRect().Center();
  Vec3 position = object.LocalPosition();
  position[Axis()] = middle + (toOrigin - object.LayoutOrigin())[Axis()];
  object.SetLocalPosition(position);

  if (Widget* own = GetComponent<Widget>()) {
    own->SetAlpha(Math::MoveTowards(own->Alpha(), m_barSize < 1 ? 1 : 0, kFadePerFrame));
  }
}
