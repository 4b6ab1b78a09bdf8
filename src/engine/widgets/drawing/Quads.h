#pragma once

#include <array>
#include <vector>

#include "base/Math.h"

// The flat geometry of a widget: convex quads, of which some may be triangles with a doubled corner.
class Quads {
 public:
  struct Corner {
    bool operator==(const Corner&) const = default;

    Vec2 position;
    Vec2 uv;
    Color color;
  };
  using Quad = std::array<Corner, 4>;  // lower left, upper left, upper right, lower right

  // An empty rectangle adds nothing.
  void Add(const Rect& area, const Rect& uv, const Color& color = {}) { Add(area, uv, color, color); }
  void Add(const Rect& area, const Rect& uv, const Color& top, const Color& bottom);
  void Add(const Quads& other);
  void Add(const Quad& quad) { m_quads.push_back(quad); }
  void Clear() { m_quads.clear(); }

  // Keeps what lies on the side of the line through `point` to which `normal` leads.
  void KeepSide(Vec2 point, Vec2 normal);
  void KeepInside(const Rect& area);
  // Cuts along the line and keeps both sides, so that the corners on it can be given a colour of their own.
  void Split(Vec2 point, Vec2 normal);

  template <class Change>
  void ForEachCorner(Change change) {
    for (Quad& quad : m_quads) {
      for (Corner& corner : quad) change(corner);
    }
  }

  const std::vector<Quad>& All() const { return m_quads; }
  bool IsEmpty() const { return m_quads.empty(); }
  Rect Extent() const;

 private:
  std::vector<Quad> m_quads;
};

inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
