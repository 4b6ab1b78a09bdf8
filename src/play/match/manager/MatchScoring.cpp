// What an arrow's hits are worth, and when the HUD hears of it.

#include "core/Debug.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "play/field/FieldManager.h"
#include "play/field/TargetObject.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/rules/PlayRule.h"
#include "play/shooting/ArrowManager.h"
#include "play/shooting/ArrowObject.h"
#include "play/shooting/HitData.h"
#include "play/shooting/HitScoreData.h"
#include "play/shooting/ShooterManager.h"
#include "shell/sound/HapticManager.h"

using CommonDefines::ScoreUpdateArgument;

namespace {

// OnArrowHit asks only for points above 0, so the light impact covers 1 to 8.
HapticManager::Type ImpactOf(int points) {
  using enum HapticManager::Type;
  if (points >= 10) return Impact_heavy;
  return points == 9 ? Impact_medium : Impact_light;
}

}  // namespace

void InGameManager::OnArrowHit(const HitData& hit) {
  // The field handles the hit whoever shot the arrow. What follows is only the vibration for the
  // local player's own hits.
  fieldManger->SetHitProcess(hit);
  if (!hit.arrow || !hit.target || !UserManager::Instance().IsLocalPlayer(hit.arrow->ShooterID())) return;
  if (const int points = hit.target->GetScore(hit.scoreIndex); points > 0)
    HapticManager::Instance().Play(ImpactOf(points));
}

// Books each hit in the rule at once but holds the display back until the arrow stops. An arrow
// that passes through a target for 5 and stops in one for 9 adds two records and shows 14 once. A
// hit without info, or whose target is not found, counts as a stop.
void InGameManager::OnHitScoreEvent(const HitScoreData& hit) {
  const PlayerPtr& shooter = hit.shooter;
  const int points = hit.info ? hit.info->point : 0;
  TargetObject* target = hit.info ? fieldManger->FindObject(hit.info->targetId) : nullptr;
  if (target) {
    target->SetDamage(hit.arrow, points);
    target->CheckDeath(shooter);
  }

  // The extraction empties the stored penalty, so it goes into the record of the first hit and
  // further hits of the same arrow carry none.
  const Penalty penalty = ExtractPenaltyData();
  // Asked before AddRecord, so the answer rests on the state without this hit.
  const bool wasGained = shooter->IsGained(points);
  m_activatedPlayRule->AddRecord(*shooter, points, penalty.beneficiary.get(), penalty.points);

  // The points of an arrow that passes through targets are shown as one sum, where it stops.
  shooter->SummedScore += points;
  if (target && !target->IsStopArrowMoving()) return;

  const bool isX10 = target && target->IsX10(hit.scoreIndex);
  // The exchange empties the sum as it is shown; otherwise ProcessHitEnd would find it and show it
  // again. X10 and is_gained describe the last hit, not the sum.
  const ScoreUpdateData shown{.shoot_id = shooter->SessionID,
                              .score = std::exchange(shooter->SummedScore, 0),
                              .arg = isX10 ? ScoreUpdateArgument::X10 : ScoreUpdateArgument::None,
                              .is_gained = wasGained,
                              .is_extratime = IsExtendedMode(),
                              .hit_pos = hit.hitWorldPos,
                              .target_obj = target};
  StartSequence(coDelayPlayScore(hit.isDelayed ? PlayRule::GetHitScoreStartDelay() : 0, shooter, shown));
}

// The player and the data are taken by value because the caller's locals are gone when the delay
// ends.
Sequence InGameManager::coDelayPlayScore(float delay, PlayerPtr shooter, ScoreUpdateData data) {
  co_await Seconds(delay);
  EventManager::Execute_ScoreEvent(GetRoundInfo(), shooter, &data);
}

void InGameManager::OnHitEnd(ArrowObject* arrow) {
  fieldManger->PlayMaterialSE(arrow->ShootEndMaterial());
  // Read before ProcessHitEnd, which may hand the arrow back to ArrowManager. The same holds for
  // the shooter.
  const bool isStuck = arrow->IsAttached();
  const PlayerPtr shooter = UserManager::Instance().GetPlayerData(arrow->ShooterID());
  ProcessHitEnd(*arrow);
  if (!shooter) return;

  // Only the turn player's arrow moves the state machine. Anyone else who may shoot meanwhile is
  // just made ready again after the same kind of delay.
  if (shooter == GetTurnPlayer()) {
    SetState(GameState::CSTargetFocus, 0, isStuck);
  } else {
    StartSequence(DelayActivateShooter(PlayRule::GetTargetFocusCSDelay(isStuck), shooter));
  }
}

Sequence InGameManager::DelayActivateShooter(float delay, PlayerPtr shooter) {
  shooter->ClearShotProcess();
  scriptShooters->ClearShootEvent(shooter);
  co_await Seconds(delay);
  ProcessLocateShooter(shooter);
  // The state is checked again in there, so a match that got past ShootEnd during the wait cancels
  // the shot instead of readying the archer.
  ProcessActivateShooter(shooter);
}

void InGameManager::ProcessHitEnd(ArrowObject& arrow) {
  const bool awaitsRecord = arrow.CheckScoreEvents();
  if (awaitsRecord) return;  // ProcessDelayedShotEvent comes back to it

  if (const PlayerPtr shooter = UserManager::Instance().GetPlayerData(arrow.ShooterID())) {
    shooter->ClearShotData(arrow.ShotKey());
    // A sum is left over when the arrow passed through its last target without stopping, because
    // OnHitScoreEvent then returned before showing it.
    if (shooter->SummedScore > 0) ShowScore(shooter, std::exchange(shooter->SummedScore, 0), ScoreUpdateArgument::None);
    fieldManger->CheckDeadObjects(shooter);
  }
  // A stuck arrow stays in its target; ProcessRoundStart clears the arrows for the next set.
  if (!arrow.IsAttached()) ArrowManager::Required().Free(&arrow);
}

// Ends a shot whose arrow landed before its record arrived.
bool InGameManager::ProcessDelayedShotEvent(const PlayerPtr& shooter) {
  // Acts only while the target focus is waiting. A pending ShootEnd means that the shot is being
  // closed already and must not be closed twice.
  if (m_curr_state != GameState::CSTargetFocus || m_target_state == GameState::ShootEnd) return false;

  float delay = 0;
  if (ArrowObject* arrow = shooter->FiredArrow) {
    delay = PlayRule::GetTargetFocusCSDelay(arrow->IsAttached());
    ProcessHitEnd(*arrow);
  }
  if (shooter != GetTurnPlayer()) return false;
  SetState(GameState::ShootEnd, delay);
  return true;
}

void InGameManager::ShowScore(const PlayerPtr& player, int score, ScoreUpdateArgument argument) {
  const ScoreUpdateData shown{
      .shoot_id = player->SessionID, .score = score, .arg = argument, .is_extratime = IsExtendedMode()};
  EventManager::Execute_ScoreEvent(GetRoundInfo(), player, &shown);
}

// Books points for which no arrow is shown. The event goes out with null data, whereas ShowScore
// sends data but adds no record.
void InGameManager::ApplyScoreImmediately(const PlayerPtr& player, int score) {
  Debug::Log(Format("Apply Score Immediately => {0}, score : {1}", player->SessionID, score));
  m_activatedPlayRule->AddRecord(*player, score);
  EventManager::Execute_ScoreEvent(GetRoundInfo(), player, nullptr);
}

// Results that were stored but never played still count in their set.
void InGameManager::ApplyStackedSetScores(uint8_t setIndex) {
  const uint16_t lastKey = m_activatedPlayRule->GetLastSetShotKey(setIndex);
  for (const PlayerPtr& player : UserManager::Instance().GetIngamePlayers()) {
    if (const int points = player->ExecuteShotScore(lastKey); points != 0) ApplyScoreImmediately(player, points);
  }
}

// Takes the penalty out of its store, so that it can count only once. Without a record or a known
// beneficiary the result is empty.
InGameManager::Penalty InGameManager::ExtractPenaltyData() {
  const std::optional<Pack_TimeOutPenalty> record = std::exchange(m_penaltyData, std::nullopt);
  const PlayerPtr beneficiary = record ? UserManager::Instance().GetPlayerData(record->meriteSessionID) : nullptr;
  return beneficiary ? Penalty{beneficiary, record->point} : Penalty{};
}
