#pragma once

#include "engine/widgets/TouchArea.h"

// A touch area that sinks under the finger and springs back. Only its picture moves; its object's pose stays free.
class Button : public TouchArea {
 public:
  void OnPress(bool isPressed) override;
  void OnDragOver() override;
  void OnDragOut() override;
  void OnClickLost() override;

  // For the canvas.
  void ApplySinking(Mat4& matrix, Color& tint) const;

 protected:
  void OnDisable() override;

 private:
  void SinkTo(float goal);
  Sequence Spring();

  float m_pressedScale = 0.95f;
  Vec2 m_pressedOffset{0, -4};
  Color m_pressedTint{0.9f, 0.9f, 0.9f, 1};

  bool m_isHeld = false;
  float m_sunk = 0;  // 0 at rest, 1 fully down; a little below 0 on the rebound
  float m_goal = 0;
  SequenceHandle m_spring;

  COMPONENT(Button, TouchArea, m_pressedScale, m_pressedOffset, m_pressedTint);
};
