#pragma once

#include <cstdint>

#include "core/CommonDefines.h"
#include "core/VolatileComponentSingleton.h"

class Camera;
class IGameCamera;
struct HitData;
struct ShootData;
struct ShotView;

// Picks and runs the camera for each shot, and zooms the game camera while the player aims.
class CameraManager final : public VolatileComponentSingleton<CameraManager> {
 public:
  // Fills the empty slots from the objects of those names.
  void Init();

  void On(const ShotView& shot);
  void Off();
  void OnSelectCamera(std::int64_t id);
  void OnCollision(const HitData& data);
  void OnMiss() {}
  void SetGroundMaxHeight(float height);
  void SetShootData(const ShootData& data);
  // The shot camera while one runs, else the main camera.
  Camera* GetCurrCamera() const;

  void Aiming();
  void AimCancel();

  bool IsZoomMode = true;
  float ZoomFov = CommonDefines::CAM_ZOOM_FOV;

 private:
  void EndZoom();
  Sequence Zoom();

  OptionalRef<IGameCamera> moveCamera;
  OptionalRef<IGameCamera> targetCamera;
  OptionalRef<IGameCamera> fovCamera;
  OptionalRef<IGameCamera> rivalMoveCamera;

  Ref<IGameCamera> m_currCamera;
  SequenceHandle m_zoom;

  COMPONENT(CameraManager, Component, moveCamera, targetCamera, fovCamera, rivalMoveCamera);
};
