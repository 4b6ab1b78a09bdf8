/*
 * Builds the quads with which a sprite covers a rectangle, and cuts them down to a share of it.
 * The fills work on quads that already exist, whatever shape made them, because the cuts
 * interpolate the texture coordinates.
 */
#include "engine/widgets/drawing/SpriteShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The four lines that cut a span into its two borders and its middle.
std::array<float, 4> Cuts(float start, float length, float before, float after) {
  // A span from 0 to 100 with borders of 10 and 20 is cut at 0, 10, 80 and 100.
  return {start, start + before, start + length - after, start + length};
}

}  // namespace

Quads SpriteShape::Simple(const Rect& area) const {
  Quads quads;
  quads.Add(area, uv);
  return quads;
}

Quads SpriteShape::Sliced(const Rect& area, float borderScale) const {
  const float left = border.x, top = border.y, right = border.z, bottom = border.w;
  // Both axes lower the same scale: borders of 40 together in a width of 20 halve all four.
  if (left + right > 0) borderScale = std::min(borderScale, area.width / (left + right));
  if (top + bottom > 0) borderScale = std::min(borderScale, area.height / (top + bottom));

  const Vec2 uvPerUnit = uv.Size() / size;
  const auto xs = Cuts(area.x, area.width, left * borderScale, right * borderScale);
  const auto ys = Cuts(area.y, area.height, bottom * borderScale, top * borderScale);
  // The picture is cut at the unscaled borders, so a shrunken border still shows its whole part of
  // it. Cells without width or height are dropped by `Add`.
  const auto us = Cuts(uv.x, uv.width, left * uvPerUnit.x, right * uvPerUnit.x);
  const auto vs = Cuts(uv.y, uv.height, bottom * uvPerUnit.y, top * uvPerUnit.y);

  Quads quads;
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      quads.Add(Rect::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                Rect::Between({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
    }
  }
  return quads;
}

Quads SpriteShape::Tiled(const Rect& area) const {
  Quads quads;
  // The loops step by `size`, and with a step of 0 they would not end.
  if (size.x < 1 || size.y < 1) return quads;
  for (float top = area.Max().y; top > area.y; top -= size.y) {
    for (float left = area.x; left < area.Max().x; left += size.x) quads.Add({left, top - size.y, size.x, size.y}, uv);
  }
  // The last row and column may stick out, and are cut off rather than squeezed.
  quads.KeepInside(area);
  return quads;
}

void SpriteShape::FillStraight(Quads& quads, const Rect& area, Vec2 direction, float amount) {
  // With an amount of 0.25 towards the right on a width of 100, the line stands 25 from the left
  // edge, and what is left of it stays.
  quads.KeepSide(area.Center() + direction * area.Size() * (amount - 0.5f), -direction);
}

void SpriteShape::FillRadial(Quads& quads, Vec2 center, bool clockwise, float amount) {
  if (amount >= 1) return;
  if (amount <= 0) return quads.Clear();

  const float angle = amount * 2 * std::numbers::pi_v<float>;
  const float turn = clockwise ? 1 : -1;
  const Vec2 firstHalf(turn, 0);
  const Vec2 behindTheHand(-turn * std::cos(angle), std::sin(angle));

  // Copied before the first cut, which removes the other half.
  Quads rest = quads;
  quads.KeepSide(center, firstHalf);
  // Up to half a turn the sector is convex, and two cuts make it. A larger one is put together
  // from the whole first half and the begun part of the second.
  if (amount <= 0.5f) return quads.KeepSide(center, behindTheHand);
  rest.KeepSide(center, -firstHalf);
  rest.KeepSide(center, behindTheHand);
  quads.Add(rest);
}
