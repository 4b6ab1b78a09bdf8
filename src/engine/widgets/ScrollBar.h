#pragma once

#include "engine/widgets/TouchArea.h"
#include "engine/widgets/layout/Movement.h"

class Widget;

// Shows which part of a list is in view, and moves the list when it is dragged. It fades out while all is in view.
class ScrollBar final : public TouchArea {
 public:
  float Value() const { return m_value; }  // 0 at the top or the left
  void SetValue(float value);
  float BarSize() const { return m_barSize; }  // the share of the list that is in view
  // For the list's own reports: it raises nothing.
  void Show(float value, float barSize);

  void OnPress(bool isPressed) override;
  void OnDrag(Vec2 delta) override;
  bool KeepsDrags() const override { return true; }

  Event<void(float value)> changed;

 private:
  void OnLateUpdate() override;
  int Axis() const { return static_cast<int>(m_movement); }
  float ThumbLength() const;
  float ValueUnderFinger() const;

  Movement m_movement = Movement::Vertical;
  Ref<Widget> thumb;
  float m_value = 0;
  float m_barSize = 1;
  float m_grip = 0;  // how far from its middle the thumb was taken

  COMPONENT(ScrollBar, TouchArea, m_movement, thumb);
};
