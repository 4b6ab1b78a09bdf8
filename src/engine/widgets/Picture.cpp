/*
 * Draws a texture by fitting its native size into the widget's rectangle, laying out a quad for
 * each visible copy, and cutting off what falls outside the rectangle or its inscribed ellipse.
 * The native size counts only the part of the texture that the uv rectangle spans, and drives both
 * measuring and fitting. Setters invalidate the measure only where that size can change, otherwise
 * just the look.
 */
#include "engine/widgets/Picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/widgets/drawing/Painting.h"
#include "engine/widgets/layout/LayoutBox.h"

namespace {

// One quad for each copy of the texture that `uv` reaches.
void AddCopies(Quads& quads, const Rect& area, const Rect& uv, bool repeat, const Color& tint) {
  const Vec2 low = glm::min(uv.Min(), uv.Max()), high = glm::max(uv.Min(), uv.Max());
  // With repeat, a uv range from -0.5 to 1.5 starts at copy -1 and gives the pieces -0.5 to 0, 0
  // to 1 and 1 to 1.5. Without it only copy 0 is drawn, on the middle half of the area.
  const Vec2 first = repeat ? glm::floor(low) : Vec2(0), end = repeat ? high : Vec2(1);
  const auto toArea = [&](Vec2 point) { return area.Min() + (point - uv.Min()) / uv.Size() * area.Size(); };
  const auto toUv = [&](Vec2 point) { return uv.Min() + (point - area.Min()) / area.Size() * uv.Size(); };
  for (Vec2 copy = first; copy.y < end.y; ++copy.y) {
    for (copy.x = first.x; copy.x < end.x; ++copy.x) {
      const Vec2 a = toArea(glm::clamp(copy, low, high)), b = toArea(glm::clamp(copy + 1.f, low, high));
      const Rect piece = Rect::Between(glm::min(a, b), glm::max(a, b));
      // Taking off the copy's number brings the coordinates back to 0 to 1: the piece from 1 to
      // 1.5 samples 0 to 0.5.
      quads.Add(piece, Rect::Between(toUv(piece.Min()) - copy, toUv(piece.Max()) - copy), tint);
    }
  }
}

void KeepEllipse(Quads& quads, const Rect& area) {
  constexpr int kSides = 40;
  const Vec2 radius = area.Size() / 2.f;
  for (int side = 0; side < kSides; ++side) {
    const float angle = 2 * std::numbers::pi_v<float> * side / kSides;
    const Vec2 outward(std::cos(angle), std::sin(angle));
    // Dividing by the radius gives the ellipse's true normal, so each cut runs along its tangent
    // even when width and height differ.
    quads.KeepSide(area.Center() + outward * radius, -outward / radius);
  }
}

}  // namespace

void Picture::SetTexture(std::shared_ptr<Texture> texture) {
  if (m_texture == texture) return;
  m_texture = std::move(texture);
  InvalidateMeasure();
}

void Picture::SetUvRect(const Rect& uvRect) {
  if (uvRect.Size() != m_uvRect.Size()) InvalidateMeasure();
  if (std::exchange(m_uvRect, uvRect) != uvRect) InvalidateLook();
}

void Picture::SetRepeat(bool repeat) {
  if (std::exchange(m_repeat, repeat) != repeat) InvalidateLook();
}

void Picture::SetNativeSize() {
  if (m_texture) SetSize(NativeSize());
}

// Needs a texture, so callers check first. The absolute value lets a mirrored, negative uv size
// count as its length.
Vec2 Picture::NativeSize() const { return Vec2(m_texture->Width(), m_texture->Height()) * glm::abs(m_uvRect.Size()); }

Need Picture::Measure(const LayoutBox& box, int axis) const {
  return m_texture && !Stretches(axis) ? MeasureLike(NativeSize(), axis) : box.MeasureOverlaid(axis);
}

Rect Picture::FittedInto(const Rect& area) const {
  if (m_fit == Fit::Stretch) return area;
  const Vec2 scales = area.Size() / NativeSize();
  // For a native 100x100 in an area of 200x100 the scales are 2 and 1: Cover gives 200x200, which
  // Paint trims to the area, and Contain gives 100x100.
  const Vec2 half =
      NativeSize() / 2.f * (m_fit == Fit::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y));
  return Rect::Between(area.Center() - half, area.Center() + half);
}

void Picture::Paint(Painting& painting) const {
  const Rect area = LocalRect();
  // A zero size would also lead to divisions by zero in AddCopies.
  if (!m_texture || area.width * area.height * m_uvRect.width * m_uvRect.height == 0) return;
  painting.texture = m_texture;
  const Rect fitted = FittedInto(area);
  if (!m_levels) {
    // Drawn at 1/sqrt(2) of its size or more, a picture is sampled from its full level alone, so the smaller ones
    // would only take room; they are made again when it is drawn smaller, the next time it comes to the card.
    constexpr float kFullLevelAlone = 0.75f;
    constexpr int kAllLevels = 16;
    const float pixels = fitted.width * painting.scale * painting.pixelsPerUnit / NativeSize().x;
    m_texture->mipmapLevels = pixels >= kFullLevelAlone ? 0 : kAllLevels;
  }
  AddCopies(painting.quads, fitted, m_uvRect, m_repeat, GetColor().WithAlpha(1));
  painting.quads.KeepInside(area);
  if (m_round) KeepEllipse(painting.quads, area);
}
