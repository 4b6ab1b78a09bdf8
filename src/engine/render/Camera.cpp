/*
 * Turns points between the world and a camera's picture, and builds the view and projection
 * matrices for drawing. The picture's size, from the target or else the screen, gives the aspect;
 * the aspect can widen the vertical field of view, and both shape the projection. Enabling a
 * camera puts it on the roster that Main searches.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/Screen.h"
#include "engine/scene/Roster.h"

Camera* Camera::Main() {
  for (Camera* camera : Roster<Camera>::Members()) {
    if (camera->Node().tag == "MainCamera") return camera;
  }
  return nullptr;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 seen = ViewMatrix() * Vec4(point, 1);
  const Vec4 clip = ProjectionMatrix() * seen;
  // In perspective, w is 0 for a point level with the eye, where the division below has no answer.
  if (clip.w == 0) return {};
  return {(Vec2(clip) / clip.w + 1.f) / 2.f * ViewSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const float halfHeight =
      orthographic ? orthographicSize : point.z * std::tan(glm::radians(VerticalFieldOfView()) / 2);
  const Vec2 across = (Vec2(point) / ViewSize() * 2.f - 1.f) * Vec2(Aspect(), 1) * halfHeight;
  return Node().Position() + Node().Rotation() * Vec3(across, point.z);
}

Ray Camera::ScreenRay(Vec2 point) const {
  const Vec3 origin = ScreenToWorld({point, nearClip});
  return {origin, Math::Normalized(ScreenToWorld({point, farClip}) - origin)};
}

float Camera::Aspect() const { return ViewSize().x / ViewSize().y; }

float Camera::VerticalFieldOfView() const {
  constexpr float kUsualAspect = 9.f / 16.f;
  const float aspect = Aspect();
  // Put as a negation so that the NaN aspect of a 0 by 0 view also ends here.
  if (!(aspect < kUsualAspect) || aspect <= 0) return fieldOfView;
  // Keeps the width that 9:16 would show: for 60 degrees at aspect 0.5, the half tangent grows
  // from 0.577 to 0.650, which is about 66 degrees.
  const float halfTan = std::tan(glm::radians(fieldOfView) / 2) * kUsualAspect / aspect;
  return glm::degrees(2 * std::atan(halfTan));
}

Mat4 Camera::ViewMatrix() const {
  if (customView) return *customView;
  return glm::translate(glm::mat4_cast(glm::conjugate(Node().Rotation())), -Node().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (customProjection) return *customProjection;
  if (!orthographic) return glm::perspective(glm::radians(VerticalFieldOfView()), Aspect(), nearClip, farClip);
  const Vec2 half = Vec2(Aspect(), 1) * orthographicSize;
  return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Mat4 Camera::ObliqueProjection(Vec4 plane) const {
  const Mat4 projection = ProjectionMatrix();
  const Vec4 farCorner = glm::inverse(projection) * Vec4(glm::sign(Vec2(plane)), 1, 1);
  // The new depth row gives -w on the plane, which is the near limit, and 2 - 1 = w at the far
  // corner, whose w is 1.
  return glm::row(projection, 2, plane * (2 / glm::dot(plane, farCorner)) - glm::row(projection, 3));
}

void Camera::OnEnable() { Roster<Camera>::Join(*this); }

void Camera::OnDisable() { Roster<Camera>::Leave(*this); }

Vec2 Camera::ViewSize() const { return target ? Vec2(target->Width(), target->Height()) : Screen::Size(); }
