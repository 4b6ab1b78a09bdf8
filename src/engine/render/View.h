#pragma once

#include <array>

#include "base/Math.h"

// What one camera sees in one frame.
class View {
 public:
  View(const Mat4& worldToCamera, const Mat4& projection);

  bool CanSee(const Bounds& worldBounds) const;
  // The six planes that bound the picture, each with the inside where its dot product with a point is not negative.
  const std::array<Vec4, 6>& Planes() const { return m_planes; }

  Mat4 viewProjection;
  Vec3 eye;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  Vec2 spread;  // half the width and height of the picture, one unit ahead
  bool isMirrored = false;

 private:
  std::array<Vec4, 6> m_planes;
};
