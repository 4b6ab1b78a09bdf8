#pragma once

#include <optional>
#include <string_view>

#include "base/Enum.h"
#include "base/Math.h"

ENUM(Pivot, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// Where that point lies in a rectangle: (0, 0) is the lower left corner and (1, 1) the upper right one.
inline Vec2 ShareOf(Pivot pivot) {
  const int index = static_cast<int>(pivot);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

inline bool ParseValue(std::string_view text, std::optional<Pivot>& value) {
  value = ParseEnum<Pivot>(text);
  return value || text.empty() || text == "none";
}
