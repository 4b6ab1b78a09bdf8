/*
 * Runs one camera per shot: On ends the previous shot, picks a camera by shooter and mode and
 * subscribes to hits, and Off undoes this. Hits by the arrow of the player whose turn it is go on
 * to that camera. Apart from this, aiming runs a sequence that changes the field of view of the
 * shooter manager's camera, and Off resets that too.
 */
#include "play/cameras/CameraManager.h"

#include "core/SceneUtility.h"
#include "core/account/UserManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "play/cameras/IGameCamera.h"
#include "play/field/TargetObject.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/shooting/ArrowObject.h"
#include "play/shooting/HitData.h"
#include "play/shooting/ShooterManager.h"

namespace {

constexpr float kGroundClearance = 2;
constexpr float kZoomTime = 0.5f;

void SetAimingFov(float degrees) {
  if (const ShooterManager* shooters = ShooterManager::Instance_noneCreate())
    shooters->GameCamera().fieldOfView = degrees;
}

}  // namespace

void CameraManager::Init() {
  const auto fill = [this](OptionalRef<IGameCamera>& slot, std::string_view name) {
    // A filled slot is kept, so calling this for every shot only looks for what is still missing.
    const SceneObject* object = slot ? nullptr : Utility::FindChild(&Node(), name);
    if (object) slot = object->GetComponent<IGameCamera>();
  };
  fill(moveCamera, "MoveCamera");
  fill(targetCamera, "TargetCamera");
  fill(fovCamera, "FovCamera");
  fill(rivalMoveCamera, "RivalMoveCamera");
}

void CameraManager::On(const ShotView& shot) {
  Init();
  // Comes before the choice, while m_currCamera is still the old camera, and takes back the hit
  // subscription before it is made again.
  Off();
  OnSelectCamera(shot.id);
  m_currCamera->On(shot);
  EventManager::SetHitEvent({this, &CameraManager::OnCollision}, true);
}

void CameraManager::Off() {
  if (m_currCamera) {
    m_currCamera->Off();
    m_currCamera->Node().SetActive(false);
    m_currCamera = nullptr;
  }
  EndZoom();
  EventManager::SetHitEvent({this, &CameraManager::OnCollision}, false);
}

void CameraManager::OnSelectCamera(std::int64_t id) {
  // The local player's shot in PvP gets moveCamera. A rival's shot, or one in any other mode, gets
  // rivalMoveCamera.
  const bool isOwnVersusShot = UserManager::Instance().IsLocalPlayer(id) && InGameManager::Required().IsPvPMode();
  m_currCamera = isOwnVersusShot ? moveCamera : rivalMoveCamera;
  // Must come before the camera's On: HuntingCamera sets here the distance with which On plans its
  // path.
  m_currCamera->OnModeSet();
  m_currCamera->Node().SetActive(true);
}

void CameraManager::OnCollision(const HitData& data) {
  if (!m_currCamera || !data.arrow || !InGameManager::Required().IsTurnPlayer(data.arrow->ShooterID())) return;
  if (data.target) {
    m_currCamera->OnCollision(data.target, *data.arrow);
  } else {
    m_currCamera->OnMiss();
  }
}

void CameraManager::SetGroundMaxHeight(float height) {
  // Reaches only the running camera, so call it after On. A ground of 3 gives a limit of 5.
  if (m_currCamera) m_currCamera->SetGroundMaxHeight(height + kGroundClearance);
}

void CameraManager::SetShootData(const ShootData& data) {
  if (m_currCamera) m_currCamera->SetShootData(data);
}

Camera* CameraManager::GetCurrCamera() const { return m_currCamera ? &m_currCamera->GetCamera() : Camera::Main(); }

void CameraManager::Aiming() {
  if (!IsZoomMode) return;
  m_zoom.Stop();
  m_zoom = StartSequence(Zoom());
}

void CameraManager::AimCancel() {
  if (IsZoomMode) EndZoom();
}

void CameraManager::EndZoom() {
  m_zoom.Stop();
  SetAimingFov(CommonDefines::CAM_IDLE_FOV);
}

Sequence CameraManager::Zoom() {
  const float goal = ZoomFov;
  for (float time = 0; time < kZoomTime; time += Time::Delta()) {
    SetAimingFov(Math::Lerp(CommonDefines::CAM_IDLE_FOV, goal, time / kZoomTime));
    co_await NextFrame();
  }
  // The loop stops short of the goal: with frames of 0.2 s its last step is at 0.4 / 0.5 = 0.8 of
  // the way.
  SetAimingFov(goal);
}
