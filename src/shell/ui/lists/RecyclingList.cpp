/*
 * Keeps the bookkeeping of slots that both recycling lists build on: which children serve as
 * slots, where each may move, and which item it then shows. After AttachToView, each move of the
 * clip runs the derived WrapContent unless m_isPlacingView is set. Item indices are read back from
 * positions through GetRealIndex, so layout and index arithmetic must agree. The axis helpers
 * dereference mScroll and need a successful attach first.
 */
#include "shell/ui/lists/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/ScrollView.h"

void RecyclingList::OnCreate() { maxIndex = std::max(maxIndex, minIndex); }

bool RecyclingList::AttachToView() {
  if (mScroll) return false;
  mScroll = Node().GetComponentInParent<ScrollView>();
  if (!mScroll) return false;
  mScroll->clipMoved += {this, [this](WidgetPanel&) { OnClipMoved(); }};
  return true;
}

void RecyclingList::OnClipMoved() {
  if (!m_isPlacingView) WrapContent();
}

void RecyclingList::ListChildrenByPosition() {
  const std::vector<SceneObject*> children = Node().Children();
  mChildren.assign(children.begin(), children.end());
  // Vertical lists sort by negated y, so the topmost slot comes first; slots at equal positions
  // keep their child order.
  std::ranges::stable_sort(mChildren, {}, [this](const Ref<SceneObject>& slot) {
    return Axis() == 0 ? slot->LocalPosition().x : -slot->LocalPosition().y;
  });
}

void RecyclingList::ListChildrenInRange() {
  mChildren.clear();
  for (int index = 0; SceneObject * child : Node().Children()) {
    // maxIndex is inclusive: 2 keeps three children, -1 keeps none.
    const bool isUsed = IsLoop || index++ <= maxIndex;
    child->SetActive(isUsed);
    if (isUsed) mChildren.push_back(child);
  }
}

int RecyclingList::FirstShownIndex() const {
  std::optional<int> first;
  for (const SceneObject* child : Node().Children()) {
    if (!child->IsActiveSelf()) continue;
    const int index = GetRealIndex(child->LocalPosition());
    first = std::min(first.value_or(index), index);
  }
  return first.value_or(0);
}

// Six slots showing 14 to 19 with maxIndex cut to 16 have 3 gone, so the layout restarts at min(14
// - 3, 17 - 6) = 11. Cut to 4, it gives min(14 - 6, 5 - 6) = -1: one slot is hidden and dropped
// from mChildren, and the other five show 0 to 4.
bool RecyclingList::CloseUpAfterShrinking() {
  const auto gone = std::ranges::count_if(Node().Children(), [this](const SceneObject* child) {
    return child->IsActiveSelf() && GetRealIndex(child->LocalPosition()) > maxIndex;
  });
  if (gone == 0) return false;

  // Far down a list that lost more items than it has slots, going back by the number of slots is not enough.
  int start = std::min(FirstShownIndex() - static_cast<int>(gone), maxIndex + 1 - static_cast<int>(mChildren.size()));
  for (; start < 0 && !mChildren.empty(); ++start) {
    mChildren.front()->SetActive(false);
    mChildren.erase(mChildren.begin());
  }
  ResetChildPositions(start);
  return true;
}

Vec3 RecyclingList::WrappedPosition(const SceneObject& slot, float span) const {
  const float middle = ViewInContent().Center()[Axis()];
  Vec3 position = slot.LocalPosition();
  // With a span of 600 and the middle at -1000, a slot at -600 is 400 away and moves to -1200, now
  // 200 away. If that index is out of range, it stays put. A span of 0 would never bring it
  // closer, hence the guard against looping forever.
  while (span > 0 && std::abs(position[Axis()] - middle) > span / 2) {
    const Vec3 candidate = position + Along(position[Axis()] < middle ? span : -span);
    if (!IsInIndexRange(GetRealIndex(candidate))) break;
    position = candidate;
  }
  return position;
}

void RecyclingList::Fill(SceneObject& slot, int wrapIndex, int realIndex) {
  slot.SetActive(true);
  // Must stay a bare number, because UIScrollViewSmooth parses slot names as item indices.
  slot.name = std::to_string(realIndex);
  onInitializeItem(slot, wrapIndex, realIndex);
}

int RecyclingList::Axis() const { return mScroll->Axis(); }
int RecyclingList::Direction() const { return ShareOf(mScroll->contentPivot)[Axis()] == 1 ? -1 : 1; }
Vec3 RecyclingList::Along(float distance) const { return Axis() == 0 ? Vec3(distance, 0, 0) : Vec3(0, distance, 0); }

Rect RecyclingList::ViewInContent() const { return mScroll->WindowIn(Node()); }
