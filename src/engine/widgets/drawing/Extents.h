#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/Math.h"

// Areas of the interface, and whether a new one overlaps any of them, looking only at those in the same squares: a
// page of thousands of widgets is batched in time that grows with the widgets, not with their square.
class Extents {
 public:
  void Add(const Rect& area);
  bool AnyOverlaps(const Rect& area) const;

 private:
  // Root units; a widget's painting covers a few squares.
  static constexpr float kSquare = 64;
  // An area over more squares than this, such as a backdrop, is held in a list of its own and tested each time.
  static constexpr int64_t kMostSquares = 256;

  struct Squares {
    int64_t left, bottom, right, top;
  };
  static std::optional<Squares> SquaresOf(const Rect& area);
  static int64_t Key(int64_t x, int64_t y) { return (x << 32) ^ (y & 0xFFFFFFFF); }

  std::vector<Rect> m_areas;
  std::unordered_map<int64_t, std::vector<uint32_t>> m_squares;
  std::vector<uint32_t> m_large;
  std::optional<Rect> m_bounds;  // of them all
};
