#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "base/Math.h"

class Renderer;
class SceneObject;
class TouchArea;
class UIRoot;
class Widget;

// Where one active object stands on the screen, in its root's units. Drawing and hit tests both go by these.
struct Placement {
  struct Order {
    auto operator<=>(const Order&) const = default;

    int panelDepth = 0;
    int panel = 0;  // counts the panels in tree order
    int depth = 0;
  };

  // Buttons sink only for the eye: a finger on the rim must not slip off.
  enum class Buttons { AtRest, AsDrawn };

  // What one walk over a root found, so that the next takes over, whole, each part of the tree below which nothing has
  // changed since. Only parts of plain widgets are taken over: no panel, button or renderer.
  struct Kept {
    struct Visit {
      const SceneObject* object = nullptr;
      uint32_t tree = 0;
      uint32_t parent = 0;          // its visit, or kTop
      uint32_t end = 0;             // of its visits and those below it
      uint32_t state = 0;           // what its children were visited with, or kNone
      uint32_t statesEnd = 0;       // of its own and those below it
      uint32_t firstPlacement = 0;  // its own and those below it, up to the next visit's
      uint32_t placementsEnd = 0;
      int panels = 0;  // the panels counted before it
      bool isPlain = false;
    };
    static constexpr uint32_t kTop = UINT32_MAX, kNone = UINT32_MAX;

    Buttons buttons = Buttons::AtRest;
    std::vector<Visit> visits;  // in tree order
    std::vector<Placement> states;
    std::vector<Placement> placements;  // in tree order
    std::vector<Placement> sorted;      // when that is not the order of drawing
  };

  // Of every object with a widget, a touch area or a renderer, from the back to the front.
  static std::vector<Placement> Under(UIRoot& root, Buttons buttons);
  // The same, taken over from `kept` where nothing has changed, and kept there in turn.
  static const std::vector<Placement>& Under(UIRoot& root, Buttons buttons, Kept& kept);

  Vec2 ToRoot(Vec2 local) const { return Vec2(matrix[0]) * local.x + Vec2(matrix[1]) * local.y + Vec2(matrix[3]); }
  Rect ToRoot(const Rect& local) const;  // the upright rectangle around it

  SceneObject* object = nullptr;
  Widget* widget = nullptr;
  TouchArea* area = nullptr;
  Renderer* renderer = nullptr;
  Mat4 matrix{1};
  Color tint;
  Rect clip;  // the screen, and every clipping panel above
  bool isInClippingPanel = false;
  Rect fadeRect;  // of the nearest panel that fades out at its edges
  Vec2 fadeWidth;
  Order order;
  bool isAsBefore = false;  // taken over from the last walk: nothing that it or its widget's look comes from changed
};
