/*
 * Plays saga stages from a test by setting the stage's conditions, starting it through its phase
 * and shooting through the events and shooter of the real match. Helpers that wait throw when the
 * awaited state does not come, so a test stops there with the reason. OpenSaga comes first, then
 * SetStage if needed, then PlayStage and the shots.
 */
#include "support/game/MatchDriver.h"

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "play/field/FieldManager.h"
#include "play/match/EventManager.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/PhaseSaga.h"
#include "play/shooting/AIShootData.h"
#include "play/shooting/ShooterManager.h"
#include "support/core/TestTables.h"

void MatchDriver::OpenSaga() {
  StartOffline();
  WaitFor("PanelSagaSelect");
}

void MatchDriver::SetStage(Enum_ConstraintType constraint, int limit, int bronze, int silver, int gold) {
  TestTables::Edit<TableHeader_ChallengeSagaData>(1, [&](auto& stage) {
    stage.ConstraintType = constraint;
    stage.ConstraintValue = limit;
    stage.ClearConditionValue1 = bronze;
    stage.ClearConditionValue2 = silver;
    stage.ClearConditionValue3 = gold;
  });
}

void MatchDriver::RequestStage(int index) {
  GlobalData::Instance().selected_stage_index = index;
  // The phase reads no argument, so the index is stored first. The cast to a reference throws if
  // the phase is of another type.
  dynamic_cast<PhaseSaga&>(*PhaseManager::Required().GetPhase(CommonDefines::Phase::Saga)).OnSagaStart();
}

void MatchDriver::PlayStage(int index) {
  RequestStage(index);
  WaitForState(GameState::WaitForShot);
  // The state alone is not enough, since the intro may still be running when it is reached.
  if (!RunUntil([] { return Match().is_startGame; })) throw std::runtime_error("The stage's intro does not end");
}

void MatchDriver::Loose(int points) {
  const FieldManager& field = FieldManager::Required();
  // Needs a standing target, whose id is read here without a check. The aim is worked out before
  // the draw begins.
  const auto aim = field.CalcRandomPos(field.GetActivatedObject()->ID(), points, Player::kNoDistance, false);
  EventManager::ExecutePullEvent(Me().SessionID, true);
  ShooterManager::Required().GetShooter(UserManager::LocalPlayer())->SetAIShoot(aim.value());
}

void MatchDriver::Shoot(int points) {
  Loose(points);
  WaitForState(GameState::ShootEnd);
  Step();
}

void MatchDriver::WaitForState(GameState state, float seconds) {
  if (RunUntil([state] { return Match().GetState() == state; }, seconds)) return;
  throw std::runtime_error(Format("The match stays in {0} and does not reach {1}", Match().GetState(), state));
}

void MatchDriver::WaitForPhase(CommonDefines::Phase phase) {
  if (RunUntil([phase] { return PhaseManager::Required().IsCurrentPhase(phase); })) return;
  throw std::runtime_error(Format("The phase {0} does not begin", phase));
}

Player& MatchDriver::Me() { return *UserManager::LocalPlayer(); }
