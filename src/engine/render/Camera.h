#pragma once

#include <memory>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

// Looks along its object's +z. Every active camera draws, the lowest depth first.
class Camera final : public Component {
 public:
  NESTED_ENUM(Clear, Sky, Color, Depth);

  // The first active camera tagged "MainCamera".
  static Camera* Main();

  // Screen points are in pixels from the lower left corner; their z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Ray ScreenRay(Vec2 point) const;
  float Aspect() const;
  // In degrees, vertical: `fieldOfView`, or more on a screen narrower than `narrowestAspect`.
  float ShownFieldOfView() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  // The projection with its near plane replaced by `plane`, given in camera space; the positive side is kept.
  Mat4 ObliqueProjection(Vec4 plane) const;

  float depth = 0;
  Clear clear = Clear::Sky;
  Color background{0, 0, 0, 1};
  LayerMask layers = LayerMask().Without(Layer::UI).Without(Layer::Preview);
  float fieldOfView = 60;  // vertical, at 9:16 or wider
  // Width over height. A narrower screen sees as far to the sides as this one would, and more above and below, so
  // that a tall phone does not cut off what stands at the edges. 0: the field is vertical on every screen.
  float narrowestAspect = 9.f / 16.f;
  bool orthographic = false;
  float orthographicSize = 1;  // half the height
  float nearClip = 0.3f;
  float farClip = 2000;
  bool motionBlur = false;
  std::shared_ptr<Texture> target;  // null: the screen
  std::optional<Mat4> customView;   // one that mirrors also turns face culling round
  std::optional<Mat4> customProjection;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vec2 ViewSize() const;

  COMPONENT(Camera, Component, depth, clear, background, layers, fieldOfView, narrowestAspect, orthographic,
            orthographicSize, nearClip, farClip, motionBlur);
};
