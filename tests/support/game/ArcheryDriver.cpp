/*
 * Plays whole shots by steering one finger: wait for the turn, press and draw, correct the aim
 * frame by frame, release. AimAt closes the loop by comparing the mark with ImpactAt, which
 * predicts the strike from the game's own solver, and turns the difference into finger movement.
 * The turn can end at any step, so the methods keep asking IsOwnTurn. The finger's place is kept
 * in m_bowFinger, apart from the places that the base driver records.
 */
#include "support/game/ArcheryDriver.h"

#include <cmath>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"
#include "play/field/FieldManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameUI.h"
#include "play/match/WindManager.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/PhaseSaga.h"
#include "play/shooting/AimController.h"
#include "play/shooting/DragProcessor.h"
#include "play/shooting/ShootData.h"
#include "play/shooting/ShooterManager.h"
#include "play/shooting/ShotSolver.h"
#include "shell/animation/Bezier.h"

namespace {

constexpr int kFinger = 0;
constexpr float kSpeedPerPixel = 0.0005f;  // degrees a frame
constexpr float kFastestTurn = 0.12f;
constexpr float kShareOfErrorPerFrame = 0.2f;
constexpr float kReleaseFrames = 2;
constexpr float kOnTheMark = 0.01f;
constexpr int kLongestAim = 10 * Time::kStepsPerSecond;

}  // namespace

void ArcheryDriver::JumpIntoStage(int stage) {
  GlobalData::Instance().game_mode = CommonDefines::GameMode::Saga;
  PhaseManager& phases = PhaseManager::Required();
  phases.ChangePhase(CommonDefines::Phase::Saga);
  Run(1);
  // The stage is chosen after the phase has had its second to run and before OnSagaStart is
  // called.
  GlobalData::Instance().selected_stage_index = stage;
  dynamic_cast<PhaseSaga&>(*phases.GetPhase(CommonDefines::Phase::Saga)).OnSagaStart();
}

Shooter& ArcheryDriver::Archer() {
  return *Ref<Shooter>(ShooterManager::Required().GetShooter(UserManager::LocalPlayer()));
}

bool ArcheryDriver::IsOwnTurn() {
  // Does not demand a manager, so outside a match the answer is simply false.
  const ShooterManager* shooters = ShooterManager::Instance_noneCreate();
  const Shooter* own = shooters ? shooters->GetShooter(UserManager::LocalPlayer()) : nullptr;
  const GlobalData& session = GlobalData::Instance();
  return own && own->IsActivated() && DragProcessor::Drags().IsActivated && !session.show_intro_camera &&
         session.action_pullbow && InGameUI::PopupState() == 0;
}

TargetObject* ArcheryDriver::NearestTarget() {
  const FieldManager& field = FieldManager::Required();
  // The field gives only a centre object; the loop finds the target to which it belongs.
  const SceneObject* centre = field.GetNearestTargetCenter(UserManager::LocalPlayer()->TeamIndex, {});
  for (const auto& target : field.Targets()) {
    if (centre && target->transCenter == centre) return target.get();
  }
  return nullptr;
}

ArcheryDriver::Mark ArcheryDriver::CentreOf(TargetObject& target, Vec2 offset) {
  // The position is read at each call, so the mark follows a moving target, but it must not
  // outlive the centre object.
  return [centre = target.transCenter, offset] { return centre->Position() + Vec3(offset, 0); };
}

Vec3 ArcheryDriver::ImpactAt(float z, Wind wind) {
  // A copy, so that taking the wind out does not touch the game's own solver.
  ShotSolver solver = Archer().Solver();
  if (wind == Wind::Ignored) solver.wind = {};
  const ShotSolver::AimPoints points = solver.GetShootTarget(Archer().Sight());
  const Vec3 forward = Math::Normalized(points.direct - solver.origin);
  const Bezier curve{solver.origin, points.direct, points.withWind};
  const auto headAt = [&](float t) { return curve.GetPointAtTime(t) + forward * solver.arrowLength; };
  // An arrow that lands short is followed on through the ground.
  if (headAt(1).z < z) return headAt(1) + forward * ((z - headAt(1).z) / forward.z);

  float before = 0;
  float after = 1;
  // Halves the stretch of the curve in which the head crosses the plane. The head at "after" is
  // always at or past z; 17 halvings bring the gap below the limit.
  while (after - before > 1e-5f) {
    const float middle = (before + after) / 2;
    (headAt(middle).z < z ? before : after) = middle;
  }
  return headAt(after);
}

bool ArcheryDriver::WaitForOwnTurn(float seconds) { return RunUntil(IsOwnTurn, seconds); }

void ArcheryDriver::Draw() { EXPECT_TRUE(TryDraw()) << "The bow was not drawn"; }

bool ArcheryDriver::TryDraw() {
  m_bowFinger = Screen::Size() * Vec2(0.5f, 0.45f);
  Input::Press(kFinger, m_bowFinger);
  // Also true when the turn ends before the bow is drawn, which is why ShootAt asks IsOwnTurn
  // again before aiming.
  return RunUntil([] { return !IsOwnTurn() || Archer().IsAiming(); }, 5);
}

void ArcheryDriver::MoveFinger(Vec2 pixels) { MoveFingerTo(m_bowFinger + pixels); }

void ArcheryDriver::MoveFingerTo(Vec2 point) {
  m_bowFinger = point;
  Input::Move(kFinger, m_bowFinger);
  Step();
}

// Returns without a failure when the turn ends, the bow is no longer aimed or kLongestAim is used
// up, so a return does not prove that the aim is on the mark.
void ArcheryDriver::AimAt(const Mark& mark, Wind wind) {
  Vec3 before = mark();
  for (int frame = 0; frame < kLongestAim; ++frame) {
    if (!IsOwnTurn() || !Archer().IsAiming()) return;  // the clock has run out
    const Vec3 point = mark();
    const Vec2 drift = point - std::exchange(before, point);
    const Vec2 error = point - ImpactAt(point.z, wind);
    // Small-angle conversion: at a distance of 50, one unit is about 1.15 degrees.
    const float degreesPerUnit = glm::degrees(1 / (point.z - Archer().FireStartPos().z));
    const AimController& aim = Archer().Aim();
    const Vec2 speed(aim.Velocity().y, -aim.Velocity().x);
    // The arrow leaves kReleaseFrames after the finger lifts, so the error is carried that far
    // ahead: the mark's drift adds to it, the aim's own speed takes from it.
    const Vec2 errorAtRelease = error + (drift - speed / degreesPerUnit) * kReleaseFrames;
    // The first frame has no measured drift yet. The limit on the present error refuses a fast
    // sweep that would merely be crossing the mark at release.
    if (frame > 0 && glm::length(errorAtRelease) < kOnTheMark && glm::length(error) < 2 * kOnTheMark) return;

    // Follows the drift and removes a fifth of the error per frame. One unit off a still mark at
    // 50 asks for 0.23 degrees, cut to 0.12; from rest, with fatigue factors of 1, that is 240
    // pixels.
    const Vec2 wanted =
        glm::clamp((drift + error * kShareOfErrorPerFrame) * degreesPerUnit, -kFastestTurn, kFastestTurn);
    MoveFinger((wanted - speed) / kSpeedPerPixel / aim.Fatigue().Factors());
  }
}

void ArcheryDriver::Loose() {
  Input::Release(kFinger);
  // AimAt looks ahead by this same number of frames, so the two must stay equal.
  Step(kReleaseFrames);
}

void ArcheryDriver::ShootAt(const Mark& mark, Wind wind) {
  ASSERT_TRUE(WaitForOwnTurn());
  Draw();
  if (IsOwnTurn()) AimAt(mark, wind);
  // Runs even when the turn was lost, so that the finger does not stay down.
  Loose();
}

void ArcheryDriver::ShootAtCentre(Vec2 offset) {
  ASSERT_TRUE(RunUntil([] { return IsOwnTurn() && NearestTarget(); }));
  ShootAt(CentreOf(*NearestTarget(), offset));
}

bool ArcheryDriver::ShootAtCentreUntil(const std::function<bool()>& isDone, float seconds) {
  for (const float end = Time::UnscaledNow() + seconds; !isDone(); Step()) {
    // Shots take game time of their own, so the limit is read from the clock, not counted in
    // rounds. A failure ends the loop instead of being repeated until then.
    if (Time::UnscaledNow() > end || HasFailure()) return false;
    if (IsOwnTurn() && NearestTarget()) ShootAtCentre();
  }
  return true;
}

// Call it on the player's own turn with a target standing. As the aim leaves the wind out, the
// sideways distance from the centre at the strike is the wind's doing.
float ArcheryDriver::DriftInWind() {
  TargetObject& target = *NearestTarget();
  target.SetChangePos(50);
  std::shared_ptr<ShootData> shot;
  EventManager::SetShootEvent([&](int64_t, const std::shared_ptr<ShootData>& fired) { shot = fired; }, true);
  Draw();
  WindManager::Instance().SetWind({2, 0, 0}, 1);
  AimAt(CentreOf(target), Wind::Ignored);
  Loose();
  if (!shot || shot->listResults.empty()) return -2;
  const ShootResult& hit = shot->listResults.front();
  return target.GetAttachPos(hit.hitLocalPos, true).x - target.transCenter->Position().x;
}
