/*
 * Compares the target row's place with the list's window after each wrap pass, and shows or hides
 * the pinned copy to match. Activate stores the row and subscribes to the list's wrap event, so
 * the copy first appears with the next pass; Clear undoes both and hides it.
 */
#include "shell/ui/lists/FixedScrollObject.h"

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Widget.h"
#include "shell/ui/lists/CustomUIWrapContent.h"

namespace {

// Rows run to the right, or downward.
float OnwardSign(const ScrollView& view) { return view.movement == Movement::Horizontal ? 1 : -1; }

}  // namespace

void FixedScrollObject::Activate(int target_index) {
  m_targetIndex = target_index;
  wrapContent->onWrappedContent += {this, &FixedScrollObject::OnWrapped};
}

void FixedScrollObject::Clear() {
  m_targetIndex = -1;
  wrapContent->onWrappedContent -= {this, &FixedScrollObject::OnWrapped};
  transFixxedTarget->SetActive(false);
}

// Measures how far the row lies onward from the view's centre. With rows of 100, target 10 and a
// vertical view 500 tall centred at -450, ahead is 1000 - 450 = 550 and reach is 200, so the row
// lies past the far edge. Within plus or minus reach the row is wholly visible.
FixedScrollObject::VIEW_STATE FixedScrollObject::State() const {
  const int axis = scrollView->Axis();
  const Rect view = scrollView->WindowIn(wrapContent->Node());
  const float ahead = wrapContent->itemSize * m_targetIndex - OnwardSign(*scrollView) * view.Center()[axis];
  const float reach = (view.Size()[axis] - wrapContent->itemSize) / 2;
  if (ahead > reach) return VIEW_STATE::SHOW_IN_SCROLL_MAX;
  return ahead < -reach ? VIEW_STATE::SHOW_IN_SCROLL_MIN : VIEW_STATE::HIDE;
}

void FixedScrollObject::OnWrapped() {
  if (m_targetIndex == -1) return;
  const VIEW_STATE state = State();
  transFixxedTarget->SetActive(state != VIEW_STATE::HIDE);
  if (state == VIEW_STATE::HIDE) return;

  const int axis = scrollView->Axis();
  const Rect view = scrollView->ClipRect();
  // The copy is a sibling of the scroll view, so the centre is taken into their parent's space
  // before it is used as a position.
  const float middle = (scrollView->Node().LocalMatrix() * Vec4(view.Center(), 0, 1))[axis];
  // Flush with the edge, so that no sliver of the row behind it shows beyond the copy.
  const Widget* copy = transFixxedTarget->GetComponent<Widget>();
  const float size = copy ? copy->Size()[axis] : static_cast<float>(wrapContent->itemSize);
  // The sign turns the far edge into the right one, or the bottom one for a vertical list.
  const float reach = (view.Size()[axis] - size) / 2 * OnwardSign(*scrollView);
  Vec3 position = transFixxedTarget->LocalPosition();
  position[axis] =
      middle + (state == VIEW_STATE::SHOW_IN_SCROLL_MAX ? reach : -reach) - transFixxedTarget->LayoutOrigin()[axis];
  transFixxedTarget->SetLocalPosition(position);
}
