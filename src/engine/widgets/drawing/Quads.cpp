/*
 * Collects quads and cuts them along straight lines. The cuts go through `AddSide`, which clips
 * one convex quad and writes the result as quads again, so that cuts can follow one another.
 */
#include "engine/widgets/drawing/Quads.h"

#include <algorithm>

namespace {

using Corner = Quads::Corner;
using Quad = Quads::Quad;

// Position, texture coordinates and colour move together, so a cut does not shift the picture or
// the gradient.
Corner Mix(const Corner& from, const Corner& to, float t) {
  return {glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), Math::Lerp(from.color, to.color, t)};
}

// Heights are measured along `normal`, which need not have length 1, since signs and ratios
// decide. A quad that merely touches the line from the far side is dropped.
void AddSide(const Quad& quad, Vec2 point, Vec2 normal, std::vector<Quad>& out) {
  std::array<float, 4> heights;
  std::ranges::transform(quad, heights.begin(), [&](const Corner& c) { return glm::dot(c.position - point, normal); });
  const auto [lowest, highest] = std::ranges::minmax(heights);
  if (highest <= 0) return;
  if (lowest >= 0) return out.push_back(quad);

  std::array<Corner, 8> kept;
  size_t count = 0;
  for (size_t i = 0; i < 4; ++i) {
    const size_t next = (i + 1) % 4;
    if (heights[i] >= 0) kept[count++] = quad[i];
    // Strictly below zero, so a corner on the line is not added twice. Heights of 3 and -1 put the
    // cut at 3/4 of the edge.
    if (heights[i] * heights[next] < 0) {
      kept[count++] = Mix(quad[i], quad[next], heights[i] / (heights[i] - heights[next]));
    }
  }
  // Fans out from the first corner: five corners give 0 1 2 3 and 0 3 4 4, three give 0 1 2 2.
  for (size_t i = 1; i + 1 < count; i += 2) {
    out.push_back({kept[0], kept[i], kept[i + 1], kept[std::min(i + 2, count - 1)]});
  }
}

}  // namespace

void Quads::Add(const Rect& area, const Rect& uv, const Color& top, const Color& bottom) {
  if (area.width <= 0 || area.height <= 0) return;
  const Vec2 low = area.Min(), high = area.Max(), uvLow = uv.Min(), uvHigh = uv.Max();
  m_quads.push_back({{{low, uvLow, bottom},
                      {{low.x, high.y}, {uvLow.x, uvHigh.y}, top},
                      {high, uvHigh, top},
                      {{high.x, low.y}, {uvHigh.x, uvLow.y}, bottom}}});
}

void Quads::Add(const Quads& other) { m_quads.insert(m_quads.end(), other.m_quads.begin(), other.m_quads.end()); }

void Quads::KeepSide(Vec2 point, Vec2 normal) {
  std::vector<Quad> kept;
  kept.reserve(m_quads.size());
  for (const Quad& quad : m_quads) AddSide(quad, point, normal, kept);
  m_quads = std::move(kept);
}

void Quads::KeepInside(const Rect& area) {
  // Measured once: cutting makes the quads no larger, so a side that needs no cut now needs none
  // later.
  const Rect extent = Extent();
  if (extent.x < area.x) KeepSide(area.Min(), {1, 0});
  if (extent.y < area.y) KeepSide(area.Min(), {0, 1});
  if (extent.Max().x > area.Max().x) KeepSide(area.Max(), {-1, 0});
  if (extent.Max().y > area.Max().y) KeepSide(area.Max(), {0, -1});
}

// A quad that the line does not cross comes out once and whole.
void Quads::Split(Vec2 point, Vec2 normal) {
  std::vector<Quad> pieces;
  pieces.reserve(m_quads.size());
  for (const Quad& quad : m_quads) {
    AddSide(quad, point, normal, pieces);
    AddSide(quad, point, -normal, pieces);
  }
  m_quads = std::move(pieces);
}

Rect Quads::Extent() const {
  if (m_quads.empty()) return {};
  Vec2 low(kInfinity), high(-kInfinity);
  for (const Quad& quad : m_quads) {
    for (const Corner& corner : quad) {
      low = glm::min(low, corner.position);
      high = glm::max(high, corner.position);
    }
  }
  return Rect::Between(low, high);
}
