/*
 * Drives a scroll bar over the full length of a recycling list. The item count gives that length,
 * the view's window is measured against it, and the bar's value and size follow from both. Moving
 * the bar turns the same sum round. Without a wrap content the plain ScrollView does the work.
 */
#include "shell/ui/lists/CustomScrollView.h"

#include <algorithm>

#include "engine/widgets/ScrollBar.h"
#include "shell/ui/lists/CustomUIWrapContent.h"

namespace {

constexpr float kSameLength = 0.001f;

}  // namespace

void CustomScrollView::OnUpdateItemCount(int count) {
  if (targetWrapContent) m_maxSize = targetWrapContent->itemSize * targetWrapContent->RowsFor(count);
}

// The first slot is centred on the content's origin, so the list starts half an item above that.
Rect CustomScrollView::WindowOnList() const {
  Rect window = WindowIn(targetWrapContent->Node());
  // With items of 100 the first one's upper edge lies at 50 in the content and becomes 0 here.
  window.y -= targetWrapContent->itemSize / 2.f;
  return window;
}

void CustomScrollView::UpdateScrollbars() {
  if (!verticalScrollBar) return;
  if (!targetWrapContent) return ScrollView::UpdateScrollbars();
  const Rect window = WindowOnList();
  UpdateScrollBarPos(window.y, window.Max().y, window.height);
}

void CustomScrollView::UpdateScrollBarPos(float view_min, float view_max, float view_size) {
  if (!verticalScrollBar || view_size <= 0) return;
  const float travel = m_maxSize - view_size;
  const bool restsAtEnd = travel <= 0 && ShareOf(contentPivot).y == 0;
  // For a list of 2000 in a view of 500 the travel is 1500, so a view_max of -750 gives 0.5. A
  // list that fits has no travel to divide by.
  const float value = travel >= kSameLength ? -view_max / travel : restsAtEnd ? 1 : 0;
  // Space pulled in beyond either end counts as length, so the handle shrinks: from 500/2000 to
  // 500/2100 when pulled 100 past the start.
  const float length = std::max(view_max, 0.f) - std::min(view_min, -m_maxSize);
  verticalScrollBar->Show(value, travel > 0 ? 1 / std::max(1.f, length / view_size) : 1);
}

void CustomScrollView::OnBarMoved(float value) {
  if (!targetWrapContent) return ScrollView::OnBarMoved(value);
  const Rect window = WindowOnList();
  StopMotion();
  MoveRelative({0, window.Max().y + value * std::max(0.f, m_maxSize - window.height)});
}
