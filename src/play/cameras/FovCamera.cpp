/*
 * Takes over the aiming camera's place and view at the shot and turns with the arrow, until a hit
 * replaces that with the zoom.
 */
#include "play/cameras/FovCamera.h"

#include <algorithm>

#include "core/GlobalData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "play/shooting/ShooterManager.h"

void FovCamera::On(const ShotView& shot) {
  // Leaves before Begin, which would switch this camera on.
  if (GlobalData::Instance().show_intro_camera) return;
  Begin(shot);
  const Camera& aiming = ShooterManager::Required().GameCamera();
  GetCamera().fieldOfView = aiming.fieldOfView;
  GetCamera().layers = aiming.layers;
  Node().SetPosition(aiming.Node().Position());
  Run(WatchArrow());
}

Sequence FovCamera::ZoomIn() {
  float& fieldOfView = GetCamera().fieldOfView;
  for (float speed = m_decValue2nd; fieldOfView > m_minFov2nd; speed += m_dev2Value2nd * Time::Delta()) {
    co_await NextFrame();
    // With the defaults the speed reaches 30 + 40 = 70 after a second. The clamp keeps a long
    // frame from passing the minimum.
    fieldOfView = std::max(m_minFov2nd, fieldOfView - speed * Time::Delta());
  }
}
