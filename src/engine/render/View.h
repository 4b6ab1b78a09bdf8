#pragma once

#include <array>

#include "base/Math.h"

// The light and air of a place. The defaults are a fine afternoon.
struct Lighting {
  Vec3 toSun{-0.62f, 0.66f, -0.42f};
  Color sunLight{0.56f, 0.5f, 0.38f};
  Color skyLight{0.64f, 0.69f, 0.78f};
  Color groundLight{0.52f, 0.54f, 0.52f};
  Color haze{0.8f, 0.9f, 0.95f, 0};  // its alpha is the most that it can hide
  float hazeStart = 40;
  float hazeDepth = 300;  // this far beyond the start it has half of its full strength
};

// What one camera sees in one frame.
class View {
 public:
  View(const Mat4& worldToCamera, const Mat4& projection);

  bool CanSee(const Bounds& worldBounds) const;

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
