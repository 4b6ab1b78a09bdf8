/*
 * Sums the cubic by powers of t. It gives p1 at 0 and p2 at 1; p0 and p3 shape the slopes there.
 */
#include "shell/animation/Catmull.h"

Vec3 Catmull::GetPointAtTime(float t) const {
  const Vec3 squared = 2.f * p0 - 5.f * p1 + 4.f * p2 - p3;
  const Vec3 cubed = -p0 + 3.f * p1 - 3.f * p2 + p3;
  return 0.5f * (2.f * p1 + (p2 - p0) * t + squared * (t * t) + cubed * (t * t * t));
}

Vec3 Catmull::GetPointAtTime(Vec3 target_pos, float t) {
  p2 = target_pos;
  return GetPointAtTime(t);
}
