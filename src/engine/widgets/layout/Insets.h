#pragma once

#include <string_view>

#include "base/Math.h"

// Room kept along the four sides of a rectangle.
struct Insets {
  Vec2 Total() const { return low + high; }
  Rect Shrink(const Rect& rect) const { return Rect::Between(rect.Min() + low, rect.Max() - high); }

  Vec2 low;   // left and bottom
  Vec2 high;  // right and top
};

// "all", "x y" or "left top right bottom".
bool ParseValue(std::string_view text, Insets& value);
