#pragma once

#include <array>
#include <optional>
#include <ranges>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "engine/widgets/layout/Insets.h"

class SceneObject;
class Widget;

// What something asks for along one axis, and how far it can give way.
struct Need {
  float natural = 0;
  float least = 0;

  static Need Exactly(float length) { return {length, length}; }
  Need operator+(float length) const { return {natural + length, least + length}; }
  bool operator==(const Need&) const = default;
};

// What has changed in the widgets since the screens were laid out, so that a change that stays within its widget lays
// out again only what it reaches. Any other change to the layout version, made here or not, lays out every screen.
struct LayoutChanges {
  static LayoutChanges& Current();

  // For a widget whose own need may have changed, and nothing else about it: its content, or its given size.
  static void NoteMeasure(Widget& widget);
  // For anything else that may move widgets.
  static void NoteWhole();
  // Takes any change that was not noted here for one that moves everything.
  LayoutChanges& CatchUp();

  uint32_t counted = 0;               // the layout version, as far as the changes noted here account for it
  uint32_t wholeSince = 0;            // the last version at which anything may have moved
  std::vector<Ref<Widget>> measured;  // since then, in screens that have not yet been laid out again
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
  // After the need of that widget on the screen may have changed, lays out again what that can reach, in the room that
  // it had. False when that is all of the screen, which is then left to the caller.
  static bool LayOutAround(Widget& changed, const SceneObject& root, Vec2 screen);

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

  // Lays the object out again where it stands and at its size, unless it would now ask for another size.
  static bool LayOutInPlace(SceneObject& object, Vec2 screen);

  bool IsInFlow() const { return !m_isFloating; }
  void Measure(int axis);
  void PlaceOver(const LayoutBox& parent, int axis);
  void Place(Span slot, int axis, std::optional<float> share, bool mustFit);
  void Resize(float length, int axis);
  void Commit(bool isOnScreen);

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
