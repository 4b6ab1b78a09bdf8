/*
 * Tells whether an area overlaps one added before, mostly without comparing it with them all. Add
 * files an area's index under each grid square that it touches, or in a separate list if it has no
 * usable squares. AnyOverlaps tries the bounds of everything, then that list, then the squares
 * under the area asked about.
 */
#include "engine/widgets/drawing/Extents.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/drawing/Quads.h"

std::optional<Extents::Squares> Extents::SquaresOf(const Rect& area) {
  const Vec2 low = glm::floor(area.Min() / kSquare), high = glm::floor(area.Max() / kSquare);
  constexpr float kFar = 1e6f;  // squares; beyond this an area is held as a large one
  // Negated so that NaN fails too, and tested before the casts, which are undefined for floats
  // beyond int64_t.
  if (!glm::all(glm::lessThan(glm::abs(low), Vec2(kFar))) || !glm::all(glm::lessThan(glm::abs(high), Vec2(kFar)))) {
    return std::nullopt;
  }
  const Squares squares{static_cast<int64_t>(low.x), static_cast<int64_t>(low.y), static_cast<int64_t>(high.x),
                        static_cast<int64_t>(high.y)};
  // Both ends count: columns 2 to 4 and rows 0 to 1 make 3 * 2 = 6 squares.
  if ((squares.right - squares.left + 1) * (squares.top - squares.bottom + 1) > kMostSquares) return std::nullopt;
  return squares;
}

void Extents::Add(const Rect& area) {
  const auto index = static_cast<uint32_t>(m_areas.size());
  m_areas.push_back(area);
  m_bounds =
      m_bounds ? Rect::Between(glm::min(m_bounds->Min(), area.Min()), glm::max(m_bounds->Max(), area.Max())) : area;
  const std::optional<Squares> squares = SquaresOf(area);
  if (!squares) return m_large.push_back(index);
  for (int64_t x = squares->left; x <= squares->right; ++x) {
    for (int64_t y = squares->bottom; y <= squares->top; ++y) m_squares[Key(x, y)].push_back(index);
  }
}

bool Extents::AnyOverlaps(const Rect& area) const {
  if (!m_bounds || !Overlap(area, *m_bounds)) return false;
  const auto overlaps = [&](uint32_t index) { return Overlap(area, m_areas[index]); };
  if (std::ranges::any_of(m_large, overlaps)) return true;
  const std::optional<Squares> squares = SquaresOf(area);
  // Without squares to look in, every area is compared.
  if (!squares) return std::ranges::any_of(m_areas, [&](const Rect& other) { return Overlap(area, other); });
  for (int64_t x = squares->left; x <= squares->right; ++x) {
    for (int64_t y = squares->bottom; y <= squares->top; ++y) {
      const auto found = m_squares.find(Key(x, y));
      // Sharing a square is not yet overlapping, so the rectangles themselves decide.
      if (found != m_squares.end() && std::ranges::any_of(found->second, overlaps)) return true;
    }
  }
  return false;
}
