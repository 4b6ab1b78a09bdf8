/*
 * Places slots at multiples of itemSize along one axis, so a slot's position alone tells which
 * item it shows. ResetContents, RefreshContents and SetCenter attach to the scroll view first, lay
 * the slots out where needed, and end in RefillAll, a wrap pass that fills every slot. Scrolling
 * runs the same pass, but then only slots that lay more than half a span from the view's centre
 * are filled.
 */
#include "shell/ui/lists/CustomUIWrapTableContent.h"

#include <cmath>

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/touch/TouchRouter.h"

void CustomUIWrapTableContent::OnStart() {
  if (!mScroll && SetUp()) RefillAll();
}

bool CustomUIWrapTableContent::SetUp() {
  // True just once, so the slot count that sets the wrapping span, and the order by position, come
  // from the first layout.
  if (AttachToView()) {
    mOriginalCount = Node().ChildCount();
    ListChildrenByPosition();
    ResetChildPositions(0);
  }
  return bool(mScroll);
}

void CustomUIWrapTableContent::RefillAll() {
  mFirstTime = true;
  WrapContent();
  mFirstTime = false;
}

void CustomUIWrapTableContent::ResetContents() {
  if (!SetUp()) return;
  ListChildrenInRange();
  ResetChildPositions(0);
  // Moving the view may report a clip move, which would wrap slots against a half-placed view; the
  // flag holds that off until RefillAll.
  m_isPlacingView = true;
  mScroll->ResetPosition();
  m_isPlacingView = false;
  RefillAll();
}

void CustomUIWrapTableContent::RefreshContents() {
  if (!SetUp()) return;
  const bool hasShrunk = !IsLoop && CloseUpAfterShrinking();
  RefillAll();
  if (hasShrunk) mScroll->RestrictWithinBounds(/*instant=*/false);
}

void CustomUIWrapTableContent::SetCenter(int data_index) {
  if (!SetUp() || mChildren.empty()) return;
  const int slots = static_cast<int>(mChildren.size());
  // With 5 slots this is min(3, 4) = 3, so centring item 10 starts the layout at item 7; a single
  // slot gives min(1, 0) = 0.
  const int middle = std::min((slots + 1) / 2, slots - 1);
  ResetChildPositions(data_index - middle);
  m_isPlacingView = true;
  mScroll->MoveRelative(Along((ViewInContent().Center() - Vec2(mChildren[middle]->LocalPosition()))[Axis()]));
  m_isPlacingView = false;
  RefillAll();
}

void CustomUIWrapTableContent::ResetChildPositions(int start) {
  for (int index = start; const Ref<SceneObject>& slot : mChildren) {
    slot->SetLocalPosition(Along((Axis() == 0 ? itemSize : -itemSize) * index++));
  }
}

int CustomUIWrapTableContent::GetRealIndex(Vec3 position) const {
  return mScroll && itemSize > 0 ? Direction() * Math::RoundToInt(position[Axis()] / itemSize) : 0;
}

bool CustomUIWrapTableContent::IsNearView(const SceneObject& slot) const {
  const Rect view = ViewInContent();
  // The extra itemSize wakes slots just before they enter: a view of 400 with items of 100 keeps
  // those within 300 of its centre.
  return std::abs((Vec2(slot.LocalPosition()) - view.Center())[Axis()]) < view.Size()[Axis()] / 2 + itemSize;
}

void CustomUIWrapTableContent::WrapContent() {
  if (!mScroll) return;
  const float span = itemSize * mOriginalCount;
  for (size_t i = 0; i < mChildren.size(); ++i) {
    SceneObject& slot = *mChildren[i];
    // Taken before the move, since afterwards the slot may lie within half a span again and its
    // need for new contents would be lost.
    const bool wantsToMove = std::abs((Vec2(slot.LocalPosition()) - ViewInContent().Center())[Axis()]) > span / 2;
    slot.SetLocalPosition(WrappedPosition(slot, span));

    const int index = GetRealIndex(slot.LocalPosition());
    const bool hasItem = IsInIndexRange(index);
    if (onInitializeItem && (wantsToMove || mFirstTime)) {
      hasItem ? Fill(slot, static_cast<int>(i), index) : slot.SetActive(false);
    }
    // A slot being pressed keeps its active state, so culling cannot hide it under the finger.
    if (cullContent && !TouchRouter::Current().IsPressing(slot)) slot.SetActive(hasItem && IsNearView(slot));
  }
  mScroll->restrictWithinPanel = true;
}
