/*
 * Answers for a widget's size and notes what each change makes stale. Size() returns the stored
 * result while it still holds, and otherwise runs a layout before answering. Most setters compare
 * first, then report the smallest sufficient change: look for drawing alone, measure for the
 * widget's own need, layout for everything. All three also renew the paint stamp.
 */
#include "engine/widgets/Widget.h"

#include <atomic>

#include "engine/widgets/UIRoot.h"
#include "engine/widgets/WidgetChanges.h"
#include "engine/widgets/WidgetPanel.h"
#include "engine/widgets/layout/LayoutBox.h"

Vec2 Widget::Size() const {
  const auto isLaidOut = [this] {
    const uint32_t now = WidgetChanges::Current().layout;
    if (m_laidVersion == now) return true;
    // Laid out on a screen, and changed since then only by changes that their screens have laid out already.
    const LayoutChanges& changes = LayoutChanges::Current();
    return m_laidOnScreen && changes.counted == now && changes.measured.empty() && m_laidVersion >= changes.wholeSince;
  };
  if (isLaidOut()) return m_laidSize;

  // An object is laid out by its first widget. A second one, such as a panel added to lift it, follows that.
  if (const Widget* first = GetComponent<Widget>(); first && first != this) return first->Size();
  // Only an active object below a root can be laid out on a screen; a live one elsewhere is laid
  // out by itself.
  if (UIRoot* root = Node().IsActiveInHierarchy() ? UIRoot::Of(Node()) : nullptr) {
    const auto isLaidOutThere = [&] {
      return m_laidVersion == WidgetChanges::Current().layout ||
             (m_laidOnScreen && m_laidVersion >= root->WholeLayout());
    };
    root->UpdateLayout();
    if (!isLaidOutThere()) {  // its activation is still under way
      // The first pass didn't reach this widget, so a whole layout is forced. There is no third
      // try: whatever size is stored after this is returned.
      LayoutChanges::NoteWhole();
      root->UpdateLayout();
    }
  } else if (IsAlive()) {
    LayoutBox::LayOutAlone(Node());
  }
  return m_laidSize;
}

void Widget::SetSize(Vec2 size) {
  if (size == GivenSize()) return;
  m_size = size;
  // A positive width or height overrides m_size in GivenSize(), so leaving them would hide the new
  // size.
  m_width = m_height = 0;
  InvalidateMeasure();
}

// Starts from the given size so that the other side survives: with m_size 100 x 50 and m_height
// 80, a width of 200 gives 200 x 80.
void Widget::SetWidth(float width) { SetSize({width, GivenSize().y}); }
void Widget::SetHeight(float height) { SetSize({GivenSize().x, height}); }

void Widget::SetPivot(Pivot pivot) {
  if (std::exchange(m_pivot, pivot) != pivot) InvalidateLayout();
}

void Widget::SetStretch(Stretch stretch) {
  if (std::exchange(m_stretch, stretch) != stretch) InvalidateLayout();
}

Rect Widget::LocalRect() const {
  const Vec2 size = Size();
  // The pivot is the local origin: a 200 x 100 widget with a centred pivot has its corner at
  // (-100, -50).
  const Vec2 corner = -size * ShareOf(m_pivot);
  return {corner.x, corner.y, size.x, size.y};
}

void Widget::SetColor(const Color& color) {
  if (std::exchange(m_color, color) != color) InvalidateLook();
}

void Widget::SetDepth(int depth) {
  if (std::exchange(m_depth, depth) != depth) InvalidateLook();
}

WidgetPanel* Widget::Panel() const { return Node().GetComponentInParent<WidgetPanel>(); }

Need Widget::Measure(const LayoutBox& box, int axis) const { return box.MeasureOverlaid(axis); }
void Widget::Arrange(LayoutBox& box, int axis) const { box.ArrangeOverlaid(axis); }

Need Widget::MeasureLike(Vec2 nativeSize, int axis) const {
  const int other = 1 - axis;
  const float given = GivenSize()[other];
  // Keeps the picture's proportions: a native 200 x 100 with a given height of 50 asks for a width
  // of 100. Without a usable size on the other axis, the native one stands.
  return Need::Exactly(nativeSize[axis] * (given > 0 && nativeSize[other] > 0 ? given / nativeSize[other] : 1));
}

Vec2 Widget::GivenSize() const { return {m_width > 0 ? m_width : m_size.x, m_height > 0 ? m_height : m_size.y}; }

bool Widget::Stretches(int axis) const {
  return m_stretch == Stretch::Both || m_stretch == (axis == 0 ? Stretch::X : Stretch::Y);
}

void Widget::InvalidateLayout() {
  m_paintStamp = NewPaintStamp();
  MarkShownChanged();
  LayoutChanges::NoteWhole();
}

void Widget::InvalidateMeasure() {
  m_paintStamp = NewPaintStamp();
  MarkShownChanged();
  // Names this widget as the source, so a root can try to lay out just its surroundings.
  LayoutChanges::NoteMeasure(*this);
}

void Widget::InvalidateLook() {
  m_paintStamp = NewPaintStamp();
  MarkShownChanged();
  ++WidgetChanges::Current().look;
}

uint64_t Widget::NewPaintStamp() {
  static std::atomic<uint64_t> last = 0;
  // Stamps only have to be unique, so relaxed order is enough. They start at 1, and 0 is not
  // handed out.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
