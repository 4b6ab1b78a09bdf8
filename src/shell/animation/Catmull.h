#pragma once

#include "base/Math.h"

// A uniform Catmull-Rom segment from p1 to p2.
struct Catmull {
  Vec3 GetPointAtTime(float t) const;
  // Moves p2 to the target first, for good.
  Vec3 GetPointAtTime(Vec3 target_pos, float t);

  Vec3 p0;
  Vec3 p1;
  Vec3 p2;
  Vec3 p3;
};
