#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Camera;
class Texture;

// Makes the plane through its object, facing that object's up, a mirror: still water or a polished floor. The
// object's material needs the shader "Mirror" to show it.
class MirrorReflection final : public Component {
 public:
  static Mat4 CalculateReflectionMatrix(Vec4 plane);
  Vec4 CameraSpacePlane(const Camera& camera, Vec3 position, Vec3 normal, float sideSign) const;
  static float sgn(float value) { return glm::sign(value); }

 private:
  struct CameraPair {
    Ref<const Camera> viewer;
    Ref<Camera> reflection;
  };

  void OnEnable() override;
  void OnDisable() override;

  void Reflect(const Camera& viewer);
  Camera& CreateMirrorObjects(const Camera& viewer);
  static void UpdateCameraModes(const Camera& source, Camera& destination);

  bool m_DisablePixelLights = true;  // changes nothing here: all light is worked out for each vertex
  int m_TextureSize = 256;
  float m_ClipPlaneOffset = 0.07f;
  LayerMask m_ReflectLayers;
  std::vector<CameraPair> m_ReflectionCameras;
  std::shared_ptr<Texture> m_ReflectionTexture;
  int m_OldReflectionTextureSize = 0;

  COMPONENT(MirrorReflection, Component, m_DisablePixelLights, m_TextureSize, m_ClipPlaneOffset, m_ReflectLayers);
};
