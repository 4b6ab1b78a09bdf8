/*
 * Works out the camera's axes, eye and clip planes once from its two matrices, so that culling a
 * box costs only dot products.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>

View::View(const Mat4& worldToCamera, const Mat4& projection)
    : viewProjection(projection * worldToCamera),
      spread(1 / projection[0][0], 1 / projection[1][1]),
      isMirrored(glm::determinant(worldToCamera) < 0) {
  const Mat4 pose = glm::inverse(worldToCamera);
  right = pose[0];
  up = pose[1];
  forward = pose[2];
  eye = pose[3];
  for (int axis = 0; axis < 3; ++axis) {
    // Inside means -w <= x <= w in clip space, so w + x and w - x give one plane each, and
    // likewise for y and z.
    m_planes[2 * axis] = glm::row(viewProjection, 3) + glm::row(viewProjection, axis);
    m_planes[2 * axis + 1] = glm::row(viewProjection, 3) - glm::row(viewProjection, axis);
  }
}

bool View::CanSee(const Bounds& worldBounds) const {
  if (worldBounds.IsEmpty()) return false;
  const Vec3 centre = worldBounds.Center(), half = worldBounds.Size() / 2.f;
  // Takes the box's corner furthest along each plane's normal, so a box just outside a corner of
  // the view may still pass.
  return std::ranges::all_of(m_planes, [&](Vec4 plane) {
    return glm::dot(plane, Vec4(centre, 1)) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}
