#pragma once

#include "base/Math.h"

// The quadratic curve along which an arrow flies: from p0 to p2, bent towards p1.
struct Bezier {
  // Outside 0 to 1 the parabola goes on.
  Vec3 GetPointAtTime(float t) const;

  Vec3 p0;
  Vec3 p1;
  Vec3 p2;
};
