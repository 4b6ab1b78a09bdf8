/*
 * Turns finger drags into the rotation of a bow. While a finger is down, OnUpdate adds the drag to
 * a velocity, adds the velocity to lastRotation, clamps that to the bow's limits and passes the
 * excess on to the archer. On chooses between this input and a sway sequence for an archer who is
 * waiting. BeginTouch starts a second sequence, which raises the fatigue that scales the drag.
 * Creation loads the tuning, and Init supplies the limits and chooses where the camera hangs.
 */
#include "play/shooting/AimController.h"

#include <algorithm>

#include "base/Random.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/shooting/AimHelper.h"
#include "play/shooting/InputHelper.h"
#include "play/shooting/ShooterManager.h"
#include "shell/sound/VibratorAndroid.h"

namespace {

constexpr float kMaxSpeed = 0.2f;  // degrees a frame
constexpr float kIdleLimit = 2;    // degrees, with no finger down
const Vec2 kAxesWhileDrawing{0.5f, 0};
const Vec2 kScopeStart{0.1f, 3.9f};  // from the stand; the eye is at (0, 4)

// Pitch and yaw, each in (-180, 180].
Vec2 Signed(Vec3 angles) { return {Math::DeltaAngle(0, angles.x), Math::DeltaAngle(0, angles.y)}; }

// One step of a spring that starts anew in every frame.
float SpringAngle(float from, float to, float speed, float smoothTime) {
  // The target is rebuilt from the shortest difference: from 350 to 10 it becomes 370, a turn of
  // 20 degrees and not of 340 the other way.
  return Math::SmoothDamp(from, from + Math::DeltaAngle(from, to), speed, smoothTime, Time::Delta());
}

float SlowMoveFactor() {
  const InGameManager* match = InGameManager::Instance_noneCreate();
  return match && match->GetSlowMove() ? match->GetSlowMoveValue() : 1;
}

// Null unless it is the local player's turn.
const Shooter* LocalTurnShooter() {
  const InGameManager* match = InGameManager::Instance_noneCreate();
  const ShooterManager* shooters = ShooterManager::Instance_noneCreate();
  if (!match || !shooters || !match->IsTurnPlayer(UserManager::LocalPlayer()->SessionID)) return nullptr;
  return shooters->GetShooter(UserManager::LocalPlayer());
}

}  // namespace

void AimController::LoadAimData() {
  const AimHelper& helper = AimHelper::Instance();
  m_tuning = helper.aimData();
  m_isSmooth = helper.type == AimHelper::Type::ORG;
  axisRevVelocity = {m_tuning.pullMulX, m_tuning.pullMulY};
  ApplySensitivity();
}

void AimController::Init(float min_x, float max_x, float min_y, float max_y) {
  m_bowLimits = {{min_x, min_y}, {max_x, max_y}};
  m_isInited = true;
  isChildCamera = GlobalData::Instance().isFpsCtrl;
  // ResetCamera reads isChildCamera to choose the parent, so the flag is set first.
  ResetCamera();
  ApplySensitivity();
}

void AimController::Clear() {
  m_isInited = false;
  OnDeactive();
}

void AimController::On(bool useInput) {
  m_useInput = useInput;
  isUpdate = true;
  axisRevVelocity = Vec2(1);
  // The old sway stops before a new one starts, or two sequences would turn the bow at once.
  m_sway.Stop();
  if (!useInput) m_sway = StartSequence(coUpdateOther());
}

void AimController::OnReady() {
  On(true);
  // On sets both factors to 1, so OnPull has to follow it to halve the yaw and hold the pitch
  // still.
  OnPull();
}

void AimController::OnPull() { axisRevVelocity = kAxesWhileDrawing; }

void AimController::OnAiming() {
  axisRevVelocity = Vec2(1);
  VibratorAndroid::Instance().OnShortVibrate();
}

void AimController::OnPlayerWait(Vec2 maxSway) {
  // The sway takes its range from otherRot, so this is set before On starts it.
  otherRot = maxSway;
  On(false);
}

void AimController::OnDeactive() {
  isUpdate = false;
  m_sway.Stop();
}

void AimController::BeginTouch() {
  m_tiring.Stop();
  m_tiring = StartSequence(coUpdateFatigue(m_tuning.fatigueStepCheckIntervalTime));
  Debug::Log("BeginTouch");
  isPressed = true;
  ResetTouch();
}

void AimController::ResetTouch() {
  // The turn goes on from the angles now shown, which drops whatever the smoothing had not caught
  // up with.
  lastRotation = m_aimTrans->LocalEulerAngles();
  velocity = fatigueVelocity = {};
}

void AimController::EndTouch() {
  Debug::Log("EndTouch");
  isPressed = false;
  m_tiring.Stop();
  m_sway.Stop();
}

void AimController::ResetData() {
  // The archer first: the start aim is measured in the world.
  if (m_isInited) Archer().SetLocalRotation({});
  ResetCamera();
  ApplySensitivity();
  isPressed = false;
  velocity = fatigueVelocity = {};
  // ResetCamera has just set lastRotation to zero or to the scope's start aim, so the bow takes it
  // only now.
  if (m_isInited) m_aimTrans->SetLocalEulerAngles(lastRotation);
}

void AimController::AimCancel() {
  Archer().SetLocalRotation({});
  ResetData();
}

void AimController::ResetCamera() {
  // A child camera hangs under this node. Otherwise it is the archer's sibling and follows the
  // archer's turn only through TurnArcher.
  m_3dCamera->Node().SetParent(isChildCamera ? &Node() : Archer().Parent());
  lastRotation = {};
  if (isChildCamera) return;
  const Shooter* shooter = LocalTurnShooter();
  if (shooter && &shooter->Aim() == this && shooter->IsCrossHairEquiped()) ResetRotation(*shooter);
}

void AimController::ResetRotation(const Shooter& shooter) {
  // The angles found below replace the local rotation outright, so they are measured with it at
  // zero.
  m_aimTrans->SetLocalRotation({});
  const Vec3 pivot = m_aimTrans->Position();
  const Vec3 toScope = shooter.FireStartPos() - pivot;
  const Vec3 toStart = m_aimTrans->Parent()->Position() + Vec3(kScopeStart, glm::length(toScope)) - pivot;
  // The rotation leads from the start point to the scope; its negated angles bring the scope to
  // the start point.
  lastRotation = Vec3(-Signed(Math::EulerAngles(Math::FromToRotation(toStart, toScope))), 0);
  m_aimTrans->SetLocalEulerAngles(lastRotation);
}

void AimController::OnUpdate() {
  if (!isUpdate || !m_useInput || !isPressed || InGameUI::PopupState() > 0) return;
  // Advance runs before the drag is read, so the first frame of a touch already uses factors of
  // the new hold.
  m_fatigue.Advance(Time::Delta());
  AddDragStep();
  if (isRotation) {
    Turn();
  } else {
    Slide();
  }
  // The drift counts for one frame only, while velocity stays and keeps the bow turning under a
  // resting finger.
  fatigueVelocity = {};
}

void AimController::AddDragStep() {
  if (!InputHelper::IsPress()) return;
  const Touch& touch = Input::Touches().front();
  if (!m_isSmooth && touch.phase != TouchPhase::Moved) return;

  const float gain = SlowMoveFactor() * InputHelper::TouchDeltaRev() * m_tuning.touchTimeMul;
  // Only the direct control corrects for the screen: with a ratio of 2, a drag of 10 pixels counts
  // as 5.
  const Vec2 drag = touch.delta / (m_isSmooth ? 1 : m_fScreenIndependRev) * m_fatigue.Factors() * gain;
  // Turning swaps the axes, since a sideways drag turns about y: a drag of (3, 2) becomes a push
  // of (-2, 3).
  const Vec2 push = isRotation ? Vec2(-drag.y, drag.x) : drag;
  // velocity.x is pitch, but axisRevVelocity keeps its pitch factor in y, hence the crossed
  // components.
  velocity.x += push.x * m_tuning.xRotValue * axisRevVelocity.y;
  velocity.y += push.y * m_tuning.yRotValue * axisRevVelocity.x;
  if (!m_isSmooth) velocity = glm::clamp(velocity, -kMaxSpeed, kMaxSpeed);
}

void AimController::Turn() {
  lastRotation += velocity + fatigueVelocity;
  // The clamp comes before the angles are read. The smoothed control then follows this target,
  // while the direct one shows it at once.
  CheckRotRange();
  Vec3 angles(lastRotation.x, lastRotation.y, 0);
  if (m_isSmooth) {
    const Vec3 shown = m_aimTrans->LocalEulerAngles();
    angles.x = SpringAngle(shown.x, angles.x, m_tuning.smoothDampAngleVelX, m_tuning.smoothDampAngleXSmoothTime);
    angles.y = SpringAngle(shown.y, angles.y, m_tuning.smoothDampAngleVelY, m_tuning.smoothDampAngleYSmoothTime);
  }
  m_aimTrans->SetLocalEulerAngles(angles);
}

// The velocity is rotated into the bow's own axes, so the bow slides along them and not along the
// world's.
void AimController::Slide() { m_aimTrans->SetPosition(m_aimTrans->Position() + m_aimTrans->Rotation() * velocity); }

void AimController::CheckRotRange() {
  const Limits limits = isPressed ? m_bowLimits : Limits{Vec2(-kIdleLimit), Vec2(kIdleLimit)};
  // Without signed angles, 350 would be cut to the upper limit instead of counting as -10.
  const Vec2 wanted = Signed(lastRotation);
  const Vec2 allowed = glm::clamp(wanted, limits.min, limits.max);
  // With an upper pitch limit of 20, a wanted 23 leaves the bow at 20 and turns the archer by 3
  // degrees.
  if (!isChildCamera && wanted != allowed) TurnArcher(wanted - allowed);
  lastRotation = Vec3(allowed, lastRotation.z);
}

void AimController::TurnArcher(Vec2 degrees) {
  const Vec3 angles = Archer().LocalEulerAngles();
  // Whatever exceeds the archer's own range is dropped, not saved for later.
  const Vec2 turned = glm::clamp(Signed(angles) + degrees, Vec2(m_tuning.ctrl1RotXMin, m_tuning.ctrl1RotYMin),
                                 Vec2(m_tuning.ctrl1RotXMax, m_tuning.ctrl1RotYMax));
  SceneObject& eye = m_3dCamera->Node();
  SceneObject* const home = eye.Parent();
  // The camera is under the archer only during the turn, so that the view swings along, and then
  // returns to its former parent.
  eye.SetParent(&Archer());
  Archer().SetLocalEulerAngles(Vec3(turned, angles.z));
  eye.SetParent(home);
}

Sequence AimController::coUpdateFatigue(float seconds) {
  m_fatigue.Begin(m_tuning);
  // The hold is counted in whole check intervals. With the default tuning, checks come every 1.5
  // seconds, so the thresholds 3, 10 and 20 take effect at 3, 10.5 and 21.
  for (float held = 0; m_fatigue.Step() < AimFatigue::kLastStep; held += seconds) {
    m_fatigue.CheckStep(held);
    co_await Seconds(seconds);
  }
}

Sequence AimController::coUpdateOther() {
  constexpr float kShortestLeg = 0.8f;
  constexpr float kLongestLeg = 1.5f;
  constexpr float kSettling = 0.95f;
  enum Change { Both, Pitch, Yaw, kChangeCount };

  Vec3 to(Vec2(m_aimTrans->EulerAngles()), 0);
  // The reach shrinks with each leg: 1, 0.95, then 0.9025. The loop has no end of its own and runs
  // until m_sway is stopped.
  for (float reach = 1;; reach *= kSettling) {
    const Quat from = Math::Euler(to);
    const float length = Random::Range(kShortestLeg, kLongestLeg);
    const int change = Random::Range(0, kChangeCount);
    // An axis that this leg does not change keeps its previous target.
    if (change != Yaw) to.x = Random::Value() * otherRot.x * reach;
    if (change != Pitch) to.y = Random::Value() * otherRot.y * reach;
    for (float time = 0; time < length;) {
      co_await NextFrame();
      time += Time::Delta();
      m_aimTrans->SetRotation(Math::Slerp(from, Math::Euler(to), time / length));
    }
  }
}

void AimController::UpdateNoTouch() {
  constexpr float kSmoothTime = 0.3f;
  const Vec2 kStartSpeed{0.2f, 0.1f};
  if (!isRotation) return Slide();
  lastRotation += velocity;
  // With no finger down, the idle limits apply, so the bow itself keeps within 2 degrees either
  // way.
  CheckRotRange();
  const Vec3 shown = m_aimTrans->EulerAngles();
  m_aimTrans->SetEulerAngles({SpringAngle(shown.x, lastRotation.x, kStartSpeed.x, kSmoothTime),
                              SpringAngle(shown.y, lastRotation.y, kStartSpeed.y, kSmoothTime), 0});
}

Sequence AimController::coUpdateFatigueUp(float seconds) {
  constexpr float kSlowing = 0.5f;
  // The waits grow by half a second: 2, 2.5, 3 for a start of 2. An empty list ends the loop
  // before size() - 1 below could wrap around.
  for (float period = seconds; !STEP_VALUES.empty(); period += kSlowing) {
    co_await Seconds(period);
    const float strength = STEP_VALUES[std::min<size_t>(m_fatigue.Step(), STEP_VALUES.size() - 1)];
    fatigueVelocity.x += Random::Range(-strength, strength);
    fatigueVelocity.y += Random::Range(-strength, strength);
  }
}
