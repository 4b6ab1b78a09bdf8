#pragma once

#include "engine/widgets/WidgetPanel.h"
#include "engine/widgets/layout/Movement.h"

class CenterOnChild;
class ScrollBar;

// A clipping panel whose content follows the finger. To scroll, it moves its own object one way and its clip offset the
// other, so the window stays where it is and the content keeps its coordinates.
class ScrollView : public WidgetPanel {
 public:
  NESTED_ENUM(DragEffect, None, Momentum, MomentumAndSpring);

  ScrollView();

  // What a finger or the wheel does, on the view or on anything inside it.
  virtual void Press(bool isPressed);
  virtual void Drag();
  virtual void Scroll(float notches);

  // Moves the content by this much, at once.
  void MoveRelative(Vec2 distance);
  void SpringBy(Vec2 distance);
  // Stops, and shows the content from its start: the side that `contentPivot` names.
  void ResetPosition();
  // Says whether the content had to be moved.
  bool RestrictWithinBounds(bool instant);
  void StopMotion();
  virtual void UpdateScrollbars();

  // What is in view, in the space of an object of the content. It holds even while a popup is scaled to nothing.
  Rect WindowIn(const SceneObject& content) const;
  int Axis() const { return static_cast<int>(movement); }
  bool CanMove() const;
  bool IsPressed() const { return m_isPressed; }
  bool IsFlying() const;
  bool IsMoving() const { return m_velocity != 0 || m_springGoal; }

  Movement movement = Movement::Vertical;
  Pivot contentPivot = Pivot::TopLeft;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  bool disableDragIfFits = false;
  OptionalRef<ScrollBar> verticalScrollBar;
  OptionalRef<ScrollBar> horizontalScrollBar;
  Ref<CenterOnChild> centering;  // when there is one, it decides where the view comes to rest

  Event<void()> dragStarted;
  Event<void()> dragFinished;
  Event<void()> moved;  // with every move, whatever its cause
  Event<void()> stopped;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  virtual void OnBarMoved(float value);
  // How far the finger has gone along the axis since it was last asked.
  float TakeFingerTravel();

 private:
  Need Measure(const LayoutBox& box, int axis) const override;
  bool CoversScreen() const override { return false; }
  std::optional<Rect> Content() const;  // with the padding around it
  ScrollBar* Bar() const;
  Vec2 Along(float distance) const;
  bool IsRestricted() const { return restrictWithinPanel && !centering; }
  float Position() const { return -ClipOffset()[Axis()]; }
  float WayBackFrom(float shift) const;
  float FingerPosition() const;
  void Settle();
  void Coast();
  void Spring();
  void FollowContent();

  bool m_isPressed = false;
  bool m_isDragging = false;
  bool m_wasPlaced = false;
  float m_finger = 0;
  float m_draggedThisFrame = 0;
  float m_velocity = 0;  // in units a frame
  std::optional<float> m_springGoal;
  uint32_t m_seenLayout = 0;

  COMPONENT(ScrollView, WidgetPanel, movement, contentPivot, dragEffect, restrictWithinPanel, disableDragIfFits,
            verticalScrollBar, horizontalScrollBar);
};
