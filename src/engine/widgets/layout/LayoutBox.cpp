/*
 * Lays out widgets through a temporary tree of boxes, one for each active object. For one axis at
 * a time, `Measure` gathers needs from the leaves up and `Resize` hands out lengths from the top
 * down; `Commit` then writes the origins to the objects. The width is settled before the height is
 * measured, so that a height can depend on it. `LayoutChanges` notes which widgets need measuring
 * again, so that a small change can be laid out around them instead of over the whole screen.
 */
#include "engine/widgets/layout/LayoutBox.h"

#include <algorithm>

#include "base/PerRun.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetChanges.h"

namespace {

const Vec2 kUsualScreen(720, 1280);

// The length stops at 0: insets of 8 and 8 leave nothing of a span of 10, though its start still
// moves by 8.
Span Shrink(Span span, const Insets& insets, int axis) {
  return {span.start + insets.low[axis], std::max(0.f, span.length - insets.Total()[axis])};
}

}  // namespace

LayoutChanges& LayoutChanges::Current() { return PerRun<LayoutChanges>(); }

LayoutChanges& LayoutChanges::CatchUp() {
  const uint32_t version = WidgetChanges::Current().layout;
  // The shared counter has moved without a note here, so the list cannot be complete, and the
  // change counts as one of everything.
  if (counted != version) {
    counted = wholeSince = version;
    measured.clear();
  }
  return *this;
}

void LayoutChanges::NoteWhole() {
  LayoutChanges& changes = Current();
  changes.counted = changes.wholeSince = ++WidgetChanges::Current().layout;
  changes.measured.clear();
}

void LayoutChanges::NoteMeasure(Widget& widget) {
  constexpr size_t kMost = 256;  // beyond so many, laying out everything costs no more
  LayoutChanges& changes = Current().CatchUp();
  // One that is hidden, or switched off, may be on its way out of the tree: its own layout follows it anyway.
  if (!widget.IsActiveAndEnabled() || changes.measured.size() >= kMost) return NoteWhole();
  // Follows the counter's own step, or the next `CatchUp` would take it for a change from
  // elsewhere and drop the list.
  changes.counted = ++WidgetChanges::Current().layout;
  // Repeats in a row are left out: A, A, B, A is kept as A, B, A.
  if (changes.measured.empty() || changes.measured.back().Get() != &widget) changes.measured.emplace_back(&widget);
}

void LayoutBox::LayOutScreen(SceneObject& root, Vec2 screen) {
  LayoutBox box(root, screen);
  box.m_isScreen = true;
  for (const int axis : {0, 1}) {
    box.Measure(axis);
    box.Resize(screen[axis], axis);
  }
  // The root's own origin is left alone.
  for (LayoutBox& child : box.m_children) child.Commit(/*isOnScreen=*/true);
}

// False means that no box could take up the change, and a wider layout has to follow: widgets may
// by then hold new sizes that were not committed.
bool LayoutBox::LayOutAround(Widget& changed, const SceneObject& root, Vec2 screen) {
  SceneObject* object = &changed.Node();
  if (LayOutInPlace(*object, screen)) return true;
  // It asks for another size, so what is beside it may move too, up to a box whose size does not follow what it holds.
  for (object = object->Parent(); object && object != &root; object = object->Parent()) {
    const Widget* widget = object->GetComponent<Widget>();
    // Such a box asks for the same size whatever it holds, so the change ends there.
    if (widget && (widget->CoversScreen() || (widget->GivenSize().x > 0 && widget->GivenSize().y > 0))) {
      return LayOutInPlace(*object, screen);
    }
  }
  return false;
}

bool LayoutBox::LayOutInPlace(SceneObject& object, Vec2 screen) {
  LayoutBox box(object, screen);
  Widget* widget = box.m_widget;
  // The need and size compared below come from the last commit on the screen.
  if (!widget || !widget->m_laidOnScreen) return false;
  box.m_origin = object.LayoutOrigin();
  // Its parent placed it by its need alone: while that stays, so do its place and its size.
  for (const int axis : {0, 1}) {
    box.Measure(axis);
    if (box.m_need[axis] != Need{widget->m_laidNeed[0][axis], widget->m_laidNeed[1][axis]}) return false;
    box.Resize(widget->m_laidSize[axis], axis);
  }
  box.Commit(/*isOnScreen=*/true);
  return true;
}

// The object must have a widget. No parent gives it a slot, so a stretching axis keeps its last
// length, if it had one, and otherwise the natural need decides.
void LayoutBox::LayOutAlone(SceneObject& object) {
  LayoutBox box(object, kUsualScreen);
  box.m_origin = object.LayoutOrigin();
  for (const int axis : {0, 1}) {
    // Read before `Resize` overwrites it.
    const float lastLength = box.m_widget->m_laidSize[axis];
    box.Measure(axis);
    box.Resize(box.Stretches(axis) && lastLength > 0 ? lastLength : box.m_need[axis].natural, axis);
  }
  box.Commit(/*isOnScreen=*/false);
}

// Builds the boxes below it as well, so that a box without a widget can tell from its children
// whether it takes part in the flow.
LayoutBox::LayoutBox(SceneObject& object, Vec2 screen)
    : m_object(&object), m_widget(object.GetComponent<Widget>()), m_screen(screen) {
  if (m_widget) {
    m_padding = m_widget->m_padding;
    m_isScreen = m_widget->CoversScreen();
    m_isFloating = m_widget->m_floating || m_isScreen;
  }
  m_children.reserve(object.ChildCount());
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (SceneObject& child = object.Child(i); child.IsActiveSelf()) m_children.push_back(LayoutBox(child, screen));
  }
  // A sound or a spray of particles leaves no gap in a row.
  if (!m_widget) m_isFloating = std::ranges::none_of(m_children, &LayoutBox::IsInFlow);
}

Need LayoutBox::NeedWithMargin(int axis) const {
  return m_need[axis] + (m_widget ? m_widget->m_margin.Total()[axis] : 0);
}

bool LayoutBox::Stretches(int axis) const { return m_widget && m_widget->Stretches(axis); }

Span LayoutBox::Inner(int axis) const { return Shrink(m_span[axis], m_padding, axis); }

void LayoutBox::Measure(int axis) {
  // The children are measured even where a given size settles this box, because they are placed by
  // their own needs.
  for (LayoutBox& child : m_children) child.Measure(axis);
  Need& need = m_need[axis];
  if (m_isScreen) {
    need = Need::Exactly(m_screen[axis]);
  } else if (!m_widget) {
    need = MeasureOverlaid(axis);
  } else if (const float given = m_widget->GivenSize()[axis]; given > 0) {
    need = Need::Exactly(given);
  } else {
    need = m_widget->Measure(*this, axis);
    // The minimum lifts both values: a natural 30 and a least 10 become 30 and 20 under a minimum
    // of 20. A given size does not pass through here.
    need = {std::max(need.natural, m_widget->m_minSize[axis]), std::max(need.least, m_widget->m_minSize[axis])};
  }
}

// Children lie over each other, so the largest counts and not the sum: 40 and 60 need 60, plus
// padding.
Need LayoutBox::MeasureOverlaid(int axis) const {
  Need most;
  for (const LayoutBox& child : Flow()) {
    const Need need = child.NeedWithMargin(axis);
    most = {std::max(most.natural, need.natural), std::max(most.least, need.least)};
  }
  return most + Padding(axis);
}

void LayoutBox::ArrangeOverlaid(int axis) {
  for (LayoutBox& child : Flow()) child.PlaceOver(*this, axis);
}

void LayoutBox::PlaceOver(const LayoutBox& parent, int axis) {
  // An object without a widget passes on the parent's span, padding and screen flag, so its
  // children are placed as if they were the parent's own.
  if (!m_widget) {
    m_span[axis] = parent.m_span[axis];
    m_padding = parent.m_padding;
    m_isScreen = parent.m_isScreen;
    for (LayoutBox& child : m_children) child.PlaceOver(*this, axis);
  } else if (m_isFloating) {
    // Floating boxes are placed over the full span, padding included, and may stick out of it.
    Place(parent.m_span[axis], axis, std::nullopt, /*mustFit=*/false);
  } else {
    Place(parent.Inner(axis), axis, std::nullopt, /*mustFit=*/parent.m_isScreen || parent.Padding(axis) > 0);
  }
}

// `share` is the part of the free room left before the box: 0 puts it at the start, 0.5 in the
// middle, 1 at the end. A widget's anchor overrides the caller's share, and without either the
// origin stays as it is.
void LayoutBox::Place(Span slot, int axis, std::optional<float> share, bool mustFit) {
  if (m_widget) {
    slot = Shrink(slot, m_widget->m_margin, axis);
    if (const std::optional<Pivot> anchor = m_widget->AnchorSide()) share = ShareOf(*anchor)[axis];
  }
  const Need need = m_need[axis];
  if (Stretches(axis)) {
    share = 0;
    Resize(slot.length, axis);
  } else {
    // With a natural 100 and a least 60, a slot of 80 gives 80 and a slot of 40 gives 60.
    Resize(mustFit ? std::max(need.least, std::min(need.natural, slot.length)) : need.natural, axis);
  }
  // Needs the span that `Resize` has just set. In a slot from 0 to 100, a box of 40 with a central
  // pivot starts at -20, so a share of 0.5 puts its origin at 30 + 20 = 50.
  if (share) m_origin[axis] = slot.start + (slot.length - m_span[axis].length) * *share - m_span[axis].start;
}

// The span is counted from the box's pivot, or from its middle without a widget.
void LayoutBox::Resize(float length, int axis) {
  m_span[axis] = {-length * (m_widget ? ShareOf(m_widget->m_pivot)[axis] : 0.5f), length};
  if (m_widget) {
    m_widget->m_laidSize[axis] = length;
    m_widget->Arrange(*this, axis);
  } else {
    ArrangeOverlaid(axis);
  }
  // After the arranging, as these take no part in it and need just the finished span.
  for (LayoutBox& child : m_children) {
    if (child.m_isFloating) child.PlaceOver(*this, axis);
  }
}

void LayoutBox::Commit(bool isOnScreen) {
  m_object->SetLayoutOrigin(m_origin);
  if (m_object->layer == Layer::Default) m_object->layer = Layer::UI;
  if (m_widget) {
    // Compared with the last committed size, since `m_laidSize` may have been overwritten several
    // times since then.
    if (std::exchange(m_widget->m_committedSize, m_widget->m_laidSize) != m_widget->m_laidSize) {
      m_widget->MarkShownChanged();
    }
    m_widget->m_laidVersion = WidgetChanges::Current().layout;
    m_widget->m_laidOnScreen = isOnScreen;
    // Kept for `LayOutInPlace`, which compares the next need with it.
    m_widget->m_laidNeed = {Vec2(m_need[0].natural, m_need[1].natural), Vec2(m_need[0].least, m_need[1].least)};
  }
  for (LayoutBox& child : m_children) child.Commit(isOnScreen);
}
