/*
 * Shows a long list with a few slots that are moved and filled again as the view scrolls.
 * ResetChildPositions() lays the slots out, WrapContent() shifts them, and UpdateItem() fills or
 * hides each one. No slot remembers its item: GetRealIndex() works the index out from the
 * position, so layout and index sums must change together. The count has to be set before the
 * layout and the filling, which both read maxIndex.
 */
#include "shell/ui/lists/CustomUIWrapContent.h"

#include <algorithm>
#include <cmath>

#include "core/Debug.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"

namespace {

constexpr std::string_view kScrollModifier = "ScrollModifier";

}  // namespace

void CustomUIWrapContent::OnStart() {
  if (!AttachToView()) return;
  ListChildrenByPosition();
  ResetChildPositions(0);
  RefillAll();
}

bool CustomUIWrapContent::SetUp() {
  if (AttachToView()) {
    const std::vector<SceneObject*> children = Node().Children();
    mChildren.assign(children.begin(), children.end());
    ResetChildPositions(0);
  }
  // Tells whether there is a view, not whether this call attached it, so callers carry on when
  // AttachToView() returned false.
  return bool(mScroll);
}

void CustomUIWrapContent::SetCount(int count) {
  // An empty list gives -1, which puts every index out of range and hides all slots unless the
  // list loops. mScroll is used unchecked below, so SetUp() must have succeeded first.
  maxIndex = count - 1;
  // Not SendMessage: screens fill their lists before they are shown, too.
  const std::any argument = count;
  NamedCall call("OnUpdateItemCount", argument);
  mScroll->Receive(call);
}

void CustomUIWrapContent::RefillAll() {
  // Makes WrapContent() fill the slots that stay in place as well, since their items may have
  // changed.
  mFirstTime = true;
  WrapContent();
  mFirstTime = false;
}

void CustomUIWrapContent::ResetContents(int max_count) {
  if (!SetUp()) return;
  SetCount(max_count);
  ListChildrenInRange();
  // Needs the new count, because the last row may be centred by it.
  ResetChildPositions(0);
  ResetPosition();
  RefillAll();
  if (Node().IsActiveInHierarchy()) {
    // Several resets in one frame leave a single update waiting.
    StopSequence(kScrollModifier);
    StartSequence(kScrollModifier, ScrollModifier());
  }
}

// Only the bar's picture is brought up to date: the owner may have scrolled to an item in this same frame.
Sequence CustomUIWrapContent::ScrollModifier() {
  co_await EndOfFrame();
  mScroll->UpdateScrollbars();
}

void CustomUIWrapContent::ResetPosition() {
  m_isPlacingView = true;
  mScroll->ResetPosition();
  m_isPlacingView = false;
}

// Unlike ResetContents(), this does not send the view back to the start.
void CustomUIWrapContent::RefreshContents(int max_count) {
  if (!SetUp()) return;
  SetCount(max_count);
  if (!IsLoop && !CloseUpAfterShrinking()) AddSlotsAfterGrowing();
  RefillAll();
  // After shrinking, the view may stand beyond the new end.
  mScroll->RestrictWithinBounds(/*instant=*/true);
  mScroll->UpdateScrollbars();
}

void CustomUIWrapContent::AddSlotsAfterGrowing() {
  if (std::ssize(mChildren) >= Node().ChildCount()) return;
  // Taken before slots are added, so that the new layout begins at the same item.
  const int start = FirstShownIndex();
  for (int index = 0; index <= maxIndex && index < Node().ChildCount(); ++index) {
    // With 10 children, 3 of them slots, and 5 items, two children are added and the rest stay
    // unused.
    SceneObject* child = &Node().Child(index);
    // A shrunken list dropped its first slots, so those of later children may already be as many as the items.
    if (std::ssize(mChildren) > maxIndex) break;
    if (std::ranges::find(mChildren, child, &Ref<SceneObject>::Get) != mChildren.end()) continue;
    child->SetActive(true);
    mChildren.push_back(child);
  }
  ResetChildPositions(start);
}

SceneObject* CustomUIWrapContent::SetCenter(int max_count, int data_index, bool reset) {
  if (!SetUp()) return nullptr;
  SetCount(max_count);
  return SetCenter(data_index, reset);
}

SceneObject* CustomUIWrapContent::SetCenter(int data_index, bool reset) {
  if (!SetUp() || mChildren.empty()) return nullptr;
  const int slots = static_cast<int>(mChildren.size());
  mScroll->StopMotion();
  // Asking for the same item again without a reset leaves the view where the player has scrolled
  // it.
  if (reset || data_index != mCenterIndex) {
    mCenterIndex = data_index;
    m_isPlacingView = true;
    // Brings the content's origin to the middle of the view, since the item asked for is laid out
    // at the origin.
    mScroll->MoveRelative(Along(ViewInContent().Center()[Axis()]));
    m_isPlacingView = false;
    // Around the item, but never beginning before the first one or leaving slots unused after the last.
    const int first = std::max(minIndex, std::min(data_index - slots / 2, maxIndex + 1 - slots));
    ResetChildPositions(IsLoop ? -slots / 2 : first - data_index);
    RefillAll();
  } else {
    WrapContent();
  }
  return mChildren[slots / 2];
}

// The move is relative, so the view must stand at the start of the list. With 20 items of 100 in a
// view of 500, item 3 is in sight already and nothing moves, while item 8 moves the list by 700
// and keeps one item above it.
void CustomUIWrapContent::MoveToCenter(int realIndex, int MaxCount) {
  if (!mScroll || itemSize <= 0) return;
  const int visible = static_cast<int>(mScroll->Height()) / itemSize;
  if (realIndex == 0 || visible >= MaxCount) return;
  const bool isNearEnd = realIndex >= MaxCount - visible;
  if (!isNearEnd && realIndex < visible) return;
  mScroll->MoveRelative({0, itemSize * (realIndex - (isNearEnd ? 2 : 1))});
  // Item 19 would move the list by 1700, past its end at 1500, so the view is brought back.
  if (isNearEnd) mScroll->RestrictWithinBounds(/*instant=*/false);
}

SceneObject* CustomUIWrapContent::GetCenterItem() const {
  if (mChildren.empty()) return nullptr;
  const float middle = ViewInContent().Center()[Axis()];
  // Only positions count, so a hidden slot can be chosen too, and of two equally near the earlier
  // wins.
  return std::ranges::min(
      mChildren, {}, [&](const Ref<SceneObject>& slot) { return std::abs(slot->LocalPosition()[Axis()] - middle); });
}

void CustomUIWrapContent::UpdateItemForReflash() {
  for (size_t i = 0; i < mChildren.size(); ++i) UpdateItem(true, *mChildren[i], static_cast<int>(i));
}

void CustomUIWrapContent::HideChildItem() {
  for (SceneObject* child : Node().Children()) child->SetActive(false);
}

int CustomUIWrapContent::RowsFor(int items) const {
  // Rounds up: 7 items in 3 columns take 3 rows.
  return columnLimit > 0 ? (items + columnLimit - 1) / columnLimit : items;
}

// Only while no slot wraps round, so that each slot keeps its row.
float CustomUIWrapContent::HalfRowWidth(int row) const {
  const int items = maxIndex + 1;
  const bool isShortLast = centerLastRow && items <= std::ssize(mChildren) && row == RowsFor(items) - 1;
  const int inRow = isShortLast && items % columnLimit != 0 ? items % columnLimit : columnLimit;
  return (inRow - 1) * otherItemSize / 2.f;
}

void CustomUIWrapContent::ResetChildPositions(int start) {
  for (int i = 0; const Ref<SceneObject>& slot : mChildren) {
    // With columns `start` has no effect, and the rows are laid out from the origin.
    Vec3 position = Along(Direction() * itemSize * (columnLimit > 0 ? i / columnLimit : start + i));
    if (columnLimit > 0) position[1 - Axis()] = i % columnLimit * otherItemSize - HalfRowWidth(i / columnLimit);
    slot->SetLocalPosition(position);
    ++i;
  }
}

// Undoes the layout of ResetChildPositions(), rounding to the nearest place so that small errors
// in a position do no harm.
int CustomUIWrapContent::GetRealIndex(Vec3 position) const {
  if (!mScroll || itemSize <= 0) return 0;
  if (Axis() == 0 && columnLimit > 0) {
    Debug::LogError("Add Script here for Horizontal Scroll!");
    return 0;
  }
  if (Axis() == 1 && ShareOf(mScroll->contentPivot).y == 0.5f) {
    Debug::LogError("Index Calc Error!!!");
    return 0;
  }
  if (columnLimit > 0) {
    const int row = Direction() * Math::RoundToInt(position.y / itemSize);
    // In 3 columns of 100, an x of 100 in full row 2 gives column 2, and so index 8.
    const int column = otherItemSize > 0 ? Math::RoundToInt((position.x + HalfRowWidth(row)) / otherItemSize) : 0;
    return column + row * columnLimit;
  }
  const int center = mCenterIndex == -1 ? 0 : mCenterIndex;
  // With a Direction() of 1, items of 100 and item 10 centred, the position -200 gives index 8.
  return Direction() * Math::RoundToInt((position[Axis()] + center * itemSize) / itemSize);
}

void CustomUIWrapContent::WrapContent() {
  if (!mScroll) return;
  // The length that the slots cover together: 7 slots in 3 columns of height 100 make 300.
  const float span = itemSize * RowsFor(static_cast<int>(mChildren.size()));
  bool haveAllMoved = !mChildren.empty();
  // By index: filling a slot may reset the list.
  for (size_t i = 0; i < mChildren.size(); ++i) {
    SceneObject& slot = *mChildren[i];
    const Vec3 position = WrappedPosition(slot, span);
    // Compared before the slot is moved, since only a slot with a new position, and so a new item,
    // needs filling.
    const bool moves = position != slot.LocalPosition();
    haveAllMoved &= moves;
    slot.SetLocalPosition(position);
    UpdateItem(moves || mFirstTime, slot, static_cast<int>(i));
  }
  // The bounds are off after a pass that moved every slot, and on again once a pass leaves one in
  // place. Without slots they stay on.
  mScroll->restrictWithinPanel = !haveAllMoved;
  onWrappedContent();
}

void CustomUIWrapContent::UpdateItem(bool isUpdate, SceneObject& slot, int wrapIndex) {
  const int index = GetRealIndex(slot.LocalPosition());
  // Checked even when no update is asked for, so a slot outside the list is hidden although it did
  // not move. A looping list takes any index.
  if (!IsLoop && (index < 0 || index > maxIndex)) {
    slot.SetActive(false);
  } else if (isUpdate) {
    Fill(slot, wrapIndex, index);
  }
}
