#pragma once

#include "engine/widgets/TouchArea.h"

class Sprite;

// A value from 0 to 1 that follows the finger from left to right, between the paddings of the object's widget.
class Slider final : public TouchArea {
 public:
  float Value() const { return m_value; }
  void SetValue(float value);

  void OnPress(bool isPressed) override;
  void OnDrag(Vec2 delta) override;
  bool KeepsDrags() const override { return true; }

  Event<void(float value)> changed;

 private:
  void OnLateUpdate() override { Show(); }
  Rect Track() const;
  void FollowFinger();
  void Show();

  float m_value = 0;
  OptionalRef<Sprite> bar;
  OptionalRef<SceneObject> thumb;
  std::string m_change;

  COMPONENT(Slider, TouchArea, m_value, bar, thumb, m_change);
};
