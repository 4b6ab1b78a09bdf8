#pragma once

#include <optional>

#include "base/Math.h"
#include "engine/widgets/drawing/FlatFill.h"
#include "engine/widgets/drawing/Quads.h"

// The ways in which a piece of a texture covers a rectangle.
struct SpriteShape {
  Quads Simple(const Rect& area) const;
  // The borders keep their size, times `borderScale`; when they do not fit, all four shrink alike and stay round.
  Quads Sliced(const Rect& area, float borderScale = 1) const;
  // From the upper left corner on.
  Quads Tiled(const Rect& area) const;

  // Keeps the share `amount` of `area`, counted in `direction`, which lies along an axis.
  static void FillStraight(Quads& quads, const Rect& area, Vec2 direction, float amount);
  // Keeps the share `amount` of a full turn around `center` that starts at twelve o'clock.
  static void FillRadial(Quads& quads, Vec2 center, bool clockwise, float amount);

  Rect uv{0, 0, 1, 1};  // from the lower left corner of the picture to the upper right one
  Vec2 size{1};         // in UI units
  Vec4 border;          // left, top, right, bottom, in UI units
  std::optional<FlatFill> flat;
};
