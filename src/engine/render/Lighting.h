#pragma once

#include "base/Math.h"

// Faces a place in the sky, given as bearing (0 is downrange, 90 to the right) and elevation.
inline Quat Bearing(Vec2 degrees) { return Math::Euler({-degrees.y, degrees.x, 0}); }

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
