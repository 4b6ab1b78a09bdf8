/*
 * Draws the scene a second time from behind the mirror plane whenever the mirror's renderer is
 * about to draw, and hands the resulting texture to its material. Each viewing camera gets its own
 * reflection camera, while all of them share one texture. Both are made on demand in Reflect and
 * released in OnDisable.
 */
#include "shell/visual/MirrorReflection.h"

#include <algorithm>

#include "base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace {

struct Mirrors {
  bool s_InsideRendering = false;
};

// While one lives, no other mirror starts a reflection.
struct ReflectionScope {
  ReflectionScope() { PerRun<Mirrors>().s_InsideRendering = true; }
  ~ReflectionScope() { PerRun<Mirrors>().s_InsideRendering = false; }
};

}  // namespace

// Takes each point p to p - 2(n·p + d)n, which needs a unit normal. For the plane (0, 1, 0, -2), a
// point at y = 5 lands at 5 - 2 * 3 = -1.
Mat4 MirrorReflection::CalculateReflectionMatrix(Vec4 plane) {
  return Mat4(1) - 2.f * glm::outerProduct(Vec4(Vec3(plane), 0), plane);
}

// Gives the plane in the camera's space, pushed m_ClipPlaneOffset along the normal like the plane
// that Reflect mirrors in; a sideSign of -1 would make it face the other way.
Vec4 MirrorReflection::CameraSpacePlane(const Camera& camera, Vec3 position, Vec3 normal, float sideSign) const {
  const Mat4 toCamera = camera.ViewMatrix();
  const Vec3 point = toCamera * Vec4(position + normal * m_ClipPlaneOffset, 1);
  const Vec3 facing = Math::Normalized(Vec3(toCamera * Vec4(normal, 0))) * sideSign;
  return {facing, -glm::dot(point, facing)};
}

void MirrorReflection::OnEnable() {
  if (auto* renderer = GetComponent<Renderer>()) renderer->aboutToDraw += {this, &MirrorReflection::Reflect};
}

void MirrorReflection::OnDisable() {
  if (auto* renderer = GetComponent<Renderer>()) {
    renderer->aboutToDraw -= {this, &MirrorReflection::Reflect};
    if (m_ReflectionTexture) renderer->SharedMaterial()->reflection = nullptr;
  }
  m_ReflectionTexture = nullptr;
  // The list is emptied before the cameras are destroyed; the viewers in the pairs belong to
  // others and are left alone.
  for (const CameraPair& pair : std::exchange(m_ReflectionCameras, {})) {
    if (pair.reflection) pair.reflection->Node().Destroy();
  }
}

void MirrorReflection::Reflect(const Camera& viewer) {
  // Drawing the reflection can make mirrors, this one included, about to be drawn, which would
  // recurse without end.
  if (PerRun<Mirrors>().s_InsideRendering) return;
  const ReflectionScope scope;

  Camera& camera = CreateMirrorObjects(viewer);
  UpdateCameraModes(viewer, camera);
  const Vec3 position = Node().Position(), normal = Node().Up();
  const Mat4 reflection = CalculateReflectionMatrix({normal, -glm::dot(normal, position) - m_ClipPlaneOffset});
  // Set before the projection, because CameraSpacePlane reads this camera's view matrix. The
  // oblique projection then clips at the mirror plane, keeping what lies behind it out of the
  // picture.
  camera.customView = viewer.ViewMatrix() * reflection;
  camera.customProjection = viewer.ObliqueProjection(CameraSpacePlane(camera, position, normal, 1));
  camera.layers = m_ReflectLayers.Without(Layer::Water);
  camera.target = m_ReflectionTexture;
  Graphics::Draw(camera);

  GetComponent<Renderer>()->SharedMaterial()->reflection = m_ReflectionTexture;
}

Camera& MirrorReflection::CreateMirrorObjects(const Camera& viewer) {
  if (!m_ReflectionTexture || m_OldReflectionTextureSize != m_TextureSize) {
    m_ReflectionTexture = Texture::RenderTarget(m_TextureSize, m_TextureSize);
    m_ReflectionTexture->name = "__MirrorReflection";
    m_OldReflectionTextureSize = m_TextureSize;
  }

  for (const CameraPair& pair : m_ReflectionCameras) {
    if (pair.viewer.Get() == &viewer && pair.reflection) return *pair.reflection;
  }
  auto& camera = SceneObject::Create("Mirror Refl Camera for " + viewer.Node().name).AddComponent<Camera>();
  // Disabled, so that it draws only when Reflect asks for it.
  camera.SetEnabled(false);
  m_ReflectionCameras.push_back({&viewer, &camera});
  return camera;
}

// Copied at each reflection, so changes to the viewer's settings carry over.
void MirrorReflection::UpdateCameraModes(const Camera& source, Camera& destination) {
  destination.clear = source.clear;
  destination.background = source.background;
  destination.nearClip = source.nearClip;
  destination.farClip = source.farClip;
  destination.orthographic = source.orthographic;
  destination.orthographicSize = source.orthographicSize;
  destination.fieldOfView = source.fieldOfView;
}
