#pragma once

#include <compare>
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

  // Of every object with a widget, a touch area or a renderer, from the back to the front.
  static std::vector<Placement> Under(UIRoot& root, Buttons buttons);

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
};
