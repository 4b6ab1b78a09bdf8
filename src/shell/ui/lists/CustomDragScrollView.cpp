/*
 * Forwards presses, drags and scrolling on its object to a scroll view. The view found at the
 * press keeps the whole gesture up to the release, while scrolling looks its target up each time.
 */
#include "shell/ui/lists/CustomDragScrollView.h"

#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchArea.h"

void CustomDragScrollView::OnCreate() { TouchArea::Of(Node()); }

ScrollView* CustomDragScrollView::Target() const {
  if (!IsActiveAndEnabled()) return nullptr;
  if (scrollView) return scrollView;
  return draggablePanel ? draggablePanel.Get() : Node().GetComponentInParent<ScrollView>();
}

void CustomDragScrollView::OnPress(bool isPressed) {
  // A press while this component is disabled finds no view, so its drags and release go nowhere.
  if (isPressed) m_held = Target();
  // The release is passed on before IsMoving() is asked, so motion that it sets off counts.
  if (m_held) m_held->Press(isPressed);
  if (isPressed) return;

  // A view that is already on its way to an item is left to get there.
  const bool isUnderWay = m_held && m_held->IsMoving();
  m_held = nullptr;
  if (isOnlyCheckDrag && centerChild && !isUnderWay) centerChild->Recenter();
}

void CustomDragScrollView::OnDrag(Vec2) {
  if (m_held) m_held->Drag();
}

void CustomDragScrollView::OnScroll(float notches) {
  if (ScrollView* view = Target()) view->Scroll(notches);
}
