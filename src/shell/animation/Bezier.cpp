/*
 * Weights the points by (1-t)², 2t(1-t) and t²: halfway 1/4, 1/2, 1/4.
 */
#include "shell/animation/Bezier.h"

Vec3 Bezier::GetPointAtTime(float t) const {
  const float rest = 1 - t;
  return rest * rest * p0 + 2 * t * rest * p1 + t * t * p2;
}
