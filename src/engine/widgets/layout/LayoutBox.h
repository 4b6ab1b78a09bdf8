#pragma once

#include <array>
#include <optional>
#include <ranges>
#include <vector>

#include "base/Math.h"
#include "engine/widgets/layout/Insets.h"

class SceneObject;
class Widget;

// What something asks for along one axis, and how far it can give way.
struct Need {
  float natural = 0;
  float least = 0;

  static Need Exactly(float length) { return {length, length}; }
  Need operator+(float length) const { return {natural + length, least + length}; }
};

// A stretch of one axis.
struct Span {
  float start = 0;
  float length = 0;
};

// One object during a layout pass. A pass measures from the leaves up and then hands out room from the top down; it
// does all widths before any height, since the height of a text follows from its width. Axis 0 is x and 1 is y.
class LayoutBox {
 public:
  // Lays out everything below the root in a screen of that size.
  static void LayOutScreen(SceneObject& root, Vec2 screen);
  // For a widget that no screen shows at present.
  static void LayOutAlone(SceneObject& object);

  // The children that take up room.
  auto Flow() { return m_children | std::views::filter(&LayoutBox::IsInFlow); }
  auto Flow() const { return m_children | std::views::filter(&LayoutBox::IsInFlow); }

  Need NeedWithMargin(int axis) const;
  bool Stretches(int axis) const;
  float Padding(int axis) const { return m_padding.Total()[axis]; }
  Span Inner(int axis) const;

  // For children that lie on top of each other.
  Need MeasureOverlaid(int axis) const;
  void ArrangeOverlaid(int axis);

  // Puts this box into a slot of its parent; `share` aligns it there unless it has an anchor.
  void PlaceIn(Span slot, int axis, float share) { Place(slot, axis, share, /*mustFit=*/true); }

 private:
  LayoutBox(SceneObject& object, Vec2 screen);

  bool IsInFlow() const { return !m_isFloating; }
  void Measure(int axis);
  void PlaceOver(const LayoutBox& parent, int axis);
  void Place(Span slot, int axis, std::optional<float> share, bool mustFit);
  void Resize(float length, int axis);
  void Commit();

  SceneObject* m_object;
  Widget* m_widget = nullptr;
  std::vector<LayoutBox> m_children;
  Insets m_padding;
  bool m_isFloating = false;
  bool m_isScreen = false;  // a panel with no size
  Vec2 m_screen;
  std::array<Need, 2> m_need;
  std::array<Span, 2> m_span;  // around its own origin
  Vec2 m_origin;               // in its parent
};
