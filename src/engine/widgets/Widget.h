#pragma once

#include <array>
#include <optional>

#include "engine/animation/Tintable.h"
#include "engine/scene/Component.h"
#include "engine/widgets/layout/Insets.h"
#include "engine/widgets/layout/Pivot.h"

class LayoutBox;
class WidgetPanel;
struct Need;
struct Painting;

// A rectangle of the screen, in UI units around its object's origin, y up. By itself it draws nothing. Within a panel,
// widgets are drawn by depth and then in tree order; a widget's alpha also fades all below it.
class Widget : public Component, public Tintable {
 public:
  NESTED_ENUM(Stretch, None, X, Y, Both);

  // As laid out, and never out of date. Setting a side to 0 gives it its natural length again.
  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  Pivot GetPivot() const { return m_pivot; }
  void SetPivot(Pivot pivot);
  void SetStretch(Stretch stretch);
  Rect LocalRect() const;
  Rect InnerRect() const { return m_padding.Shrink(LocalRect()); }
  bool IsFloating() const { return m_floating; }

  Color GetColor() const override { return m_color; }
  void SetColor(const Color& color) override;
  int Depth() const { return m_depth; }
  void SetDepth(int depth);

  // The nearest panel, on this object or above it.
  WidgetPanel* Panel() const;

  // For the canvas. The second tells where in the draw order a renderer on the same object has come to stand.
  virtual void Paint(Painting& /*painting*/) const {}
  virtual void OnRendererQueued(int /*renderQueue*/) {}
  // Moves whenever what the widget paints may have changed by itself (its content, colour, shape or size), and no two
  // widgets ever share one, so that the canvas can keep a painting while it stays. Where the widget stands, the alpha
  // from above and the clip are the canvas's own to compare.
  uint64_t PaintStamp() const { return m_paintStamp; }
  // False for one whose painting does more than paint, so that it is painted in every rebuild.
  virtual bool KeepsPainting() const { return true; }

 protected:
  void OnEnable() override { InvalidateLayout(); }
  void OnDisable() override { InvalidateLayout(); }
  void OnParentChanged() override { InvalidateLayout(); }

  // A widget's part in a layout pass. Measure is asked only for a side that was not given.
  virtual Need Measure(const LayoutBox& box, int axis) const;
  virtual void Arrange(LayoutBox& box, int axis) const;
  virtual std::optional<Pivot> AnchorSide() const { return m_anchor; }
  virtual bool CoversScreen() const { return false; }

  // For a picture: it keeps its proportions when only the other side is given.
  Need MeasureLike(Vec2 nativeSize, int axis) const;
  Vec2 GivenSize() const;
  Vec2 SizeInThisPass() const { return m_laidSize; }
  bool Stretches(int axis) const;
  const Insets& Padding() const { return m_padding; }

  void InvalidateLayout();
  // For a change to what the widget itself asks for, and to nothing else: only what that reaches is laid out again.
  void InvalidateMeasure();
  void InvalidateLook();

 private:
  friend class LayoutBox;

  Vec2 m_size{0};     // a side left at 0 takes its natural length: the sprite's, the text's, the children's
  float m_width = 0;  // these two let a layout give one side alone
  float m_height = 0;
  Vec2 m_minSize;
  Pivot m_pivot = Pivot::Center;
  std::optional<Pivot> m_anchor;
  Stretch m_stretch = Stretch::None;
  Insets m_margin;
  Insets m_padding;
  bool m_floating = false;
  Color m_color;
  int m_depth = 0;

  Vec2 m_laidSize;
  Vec2 m_committedSize;            // as the last layout left it, to tell a change of it to whoever keeps what is shown
  std::array<Vec2, 2> m_laidNeed;  // natural and least, on each axis
  uint32_t m_laidVersion = 0;
  bool m_laidOnScreen = false;
  uint64_t m_paintStamp = NewPaintStamp();

  static uint64_t NewPaintStamp();

  COMPONENT(Widget, Component, m_size, m_width, m_height, m_minSize, m_pivot, m_anchor, m_stretch, m_margin, m_padding,
            m_floating, m_color, m_depth);
};
