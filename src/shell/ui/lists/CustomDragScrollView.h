#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/touch/TouchListener.h"

class CenterOnChild;
class ScrollView;

// Makes its object a handle of a scroll view: the one that is named, or else the one that it lies in at the time.
class CustomDragScrollView final : public Component, public TouchListener {
 public:
  void OnPress(bool isPressed) override;
  void OnDrag(Vec2 delta) override;
  void OnScroll(float notches) override;
  bool KeepsDrags() const override { return true; }

  OptionalRef<ScrollView> scrollView;
  OptionalRef<ScrollView> draggablePanel;  // an older name of the same
  bool isOnlyCheckDrag = false;            // every release centres the nearest item again
  OptionalRef<CenterOnChild> centerChild;

 private:
  void OnCreate() override;
  ScrollView* Target() const;

  Ref<ScrollView> m_held;  // gets the release even if this item has been recycled or hidden by then

  COMPONENT(CustomDragScrollView, Component, scrollView, draggablePanel, isOnlyCheckDrag, centerChild);
};
