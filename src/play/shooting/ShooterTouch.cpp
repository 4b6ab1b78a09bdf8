/*
 * Turns the local player's touch into a draw, an aim, and then a shot or a cancel. Control moves
 * by swapping the handlers on scriptInput: the draw handlers run until the bow is fully drawn,
 * then BeginAiming leaves only OnShoot to hear the release. m_inputStart marks a touch accepted as
 * a draw, and m_isAiming marks the stretch between full draw and release. A cancelled shot puts
 * the draw handlers back, so the player can pull again in the same turn.
 */
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "hud/common/UIEffectManager.h"
#include "hud/common/UIObjectPullCancel.h"
#include "play/cameras/CameraManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameUI.h"
#include "play/shooting/AimController.h"
#include "play/shooting/InputHelper.h"
#include "play/shooting/InputManager.h"
#include "play/shooting/Shooter.h"
#include "play/shooting/ShooterGear.h"
#include "play/shooting/ShooterManager.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/VibratorAndroid.h"

namespace {

UIObjectPullCancel* CancelButton() {
  const UIEffectManager* hub = UIEffectManager::Instance();
  return hub ? hub->BtnPullCancel() : nullptr;
}

}  // namespace

bool Shooter::IsValidInput() {
  const InGameUI* hud = InGameUI::Instance_noneCreate();
  return hud && InGameUI::PopupState() <= 0 && hud->IsValidDragging;
}

void Shooter::ClearCancelButton() {
  if (UIObjectPullCancel* button = CancelButton()) button->Clear();
}

void Shooter::BeginLocalTurn() {
  aimController->OnReady();
  ListenForDraw();
  Gear().ShowScope(true);
  // The finger may already be down when the turn begins. The handlers are set first, so that the
  // forced drag finds them.
  if (InputHelper::IsPress() && IsValidInput()) scriptInput->ForceDragging();
}

void Shooter::ListenForDraw() {
  scriptInput->SetEvent({this, &Shooter::OnInput}, {this, &Shooter::OnInputIng}, {this, &Shooter::OnInputEnd});
}

void Shooter::OnInput(Vec3) {
  // Cleared first, so that after a refused touch, or one that only skips the intro, OnInputIng and
  // OnInputEnd do nothing.
  m_inputStart = false;
  if (!IsValidInput()) return;
  // A touch during the intro only skips it.
  if (!GlobalData::Instance().show_intro_camera) {
    m_inputStart = true;
    aimController->BeginTouch();
  }
  EventManager::ExecutePullEvent(m_activatedPlayer->SessionID, true);
}

void Shooter::OnInputIng(Vec3 pos) {
  if (!m_inputStart) return;
  SetBowAniSpeed(BOW_ANI::kIdle, GetPullSpeed());
  if (Gear().IsFullyDrawn()) BeginAiming(pos);
}

void Shooter::OnInputEnd(Vec3) {
  if (!m_inputStart) return;
  m_inputStart = false;
  aimController->EndTouch();
  EventManager::ExecutePullEvent(m_activatedPlayer->SessionID, false);
}

void Shooter::BeginAiming(Vec3 pos) {
  m_isAiming = true;
  aimController->OnAiming();
  CameraManager::Required().Aiming();
  // Removes OnInputIng as well, so one pull enters aiming once although the bow stays fully drawn.
  scriptInput->SetEvent({}, {}, {this, &Shooter::OnShoot});
  InGameUI::Required().ReadyToShootGauge(pos);
  SoundManager::Instance().PlayLoopClip(AttachedSoundData::SE_READYBREATH, 1);
  if (UIObjectPullCancel* button = CancelButton()) button->Activate();
  EventManager::SetForceTouch({this, &Shooter::OnForceTouch}, true);
  HapticManager::Instance().Play(HapticManager::Type::Notification_success);
  EventManager::ExecutePullCompleteEvent();
}

void Shooter::EndAiming() {
  if (!m_isAiming) return;
  m_isAiming = false;
  ResetSound();
  EventManager::SetForceTouch({this, &Shooter::OnForceTouch}, false);
}

void Shooter::OnShoot(Vec3) {
  if (InGameUI::Required().CheckShootCancel()) return OnCancel();
  EndAiming();
  scriptInput->Clear();
  Gear().ShowScope(false);
  Shoot(nullptr);
}

void Shooter::OnCancel() {
  EndAiming();
  ListenForDraw();
  aimController->AimCancel();
  ShooterManager::Required().ResetCameraPos(transRoot->LocalPosition(), true);
  HapticManager::Instance().Play(HapticManager::Type::Impact_light);
  // The release went to OnShoot, because BeginAiming had removed this handler. Calling it here
  // clears m_inputStart, ends the touch and reports the pull as over.
  OnInputEnd({});
  InGameUI::Required().ResetAiming();
  CameraManager::Required().AimCancel();
  VibratorAndroid::Instance().OnShortVibrate();
  if (UIObjectPullCancel* button = CancelButton()) button->PlayEffect();
}
