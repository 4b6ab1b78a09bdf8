// The set clock and the turn clock. They count real seconds, so slow motion buys no time. In versus play they only
// show the time: the server decides when it is up.

#include "core/account/Player.h"
#include "engine/scene/Time.h"
#include "play/field/FieldManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/rules/PlayRule.h"
#include "play/shooting/ShooterManager.h"

using CommonDefines::TimeoutWarningLevel;

void InGameManager::StartTimeCheck(int maxTime, bool isRoundTime) {
  // A limit of 0 starts nothing, and a clock of that kind that is already running is left alone.
  if (maxTime == 0) return;

  if (isRoundTime) m_isRoundTimeOut = false;
  m_nTimerState |= static_cast<int>(isRoundTime ? TimerType::Round : TimerType::Turn);
  SequenceHandle& clock = isRoundTime ? m_setClock : m_turnClock;
  // The earlier clock of this kind is stopped first, so two never report to the HUD at once.
  clock.Stop();
  clock = StartSequence(isRoundTime ? RunSetClock(maxTime) : RunTurnClock(maxTime));
}

void InGameManager::ClearTimer(TimerType type) {
  const int bits = static_cast<int>(type);
  if (bits & static_cast<int>(TimerType::Turn)) m_turnClock.Stop();
  if (bits & static_cast<int>(TimerType::Round)) m_setClock.Stop();
  m_nTimerState &= ~bits;
  // The warning is taken back only when neither clock is left, so stopping the turn clock does not
  // hide a warning while the set clock runs.
  if (m_nTimerState == 0) EventManager::ExecuteEvent_TimeoutWarning(TimeoutWarningLevel::None);
}

Sequence InGameManager::RunSetClock(float maxTime) {
  float remaining = maxTime;
  float mark = Time::RealNow();
  while (true) {
    const float now = Time::RealNow();
    // The mark moves on in uncharged frames too. Otherwise the first frame after a pause would be
    // charged for the whole pause.
    const float passed = now - std::exchange(mark, now);
    if (is_startGame) {  // the intro and the pause cost nothing
      remaining -= passed;
      if (remaining <= 0) break;
      InGameUI::Required().UpdateTimer(remaining, remaining / maxTime, false);
      // The field is told the time passed, not the time left: with 45 of 60 seconds remaining it
      // gets 15.
      fieldManger->CheckTimeFactor(maxTime - remaining);
    }
    co_await NextFrame();
  }

  InGameUI::Required().UpdateTimer(0, 0, false);
  if (!IsPvPMode()) OnSetTimeOut();
}

Sequence InGameManager::RunTurnClock(float maxTime) {
  // The end is fixed at the start, so unlike the set clock this one keeps running while
  // is_startGame is false.
  const float end = Time::RealNow() + maxTime;
  for (float remaining = maxTime; remaining > 0; remaining = end - Time::RealNow()) {
    InGameUI::Required().UpdateTimer(remaining, remaining / maxTime, true);
    co_await NextFrame();
  }

  InGameUI::Required().UpdateTimer(0, 0, true);
  if (const PlayerPtr player = GetTurnPlayer(); player && !IsPvPMode()) {
    // In single play the lapse is filed as a shot record that has no distance and is marked
    // timeOut.
    SetFireEvent(MakeLocalRecord(player->SessionID, {.distanceFromCenter = Player::kNoDistance, .timeOut = true}));
  }
}

// An arrow in flight still lands and scores; the rule ends the set after it.
void InGameManager::OnSetTimeOut() {
  m_isRoundTimeOut = true;
  scriptShooters->ClearShootEvent(nullptr);
  // Only these two states are cut short. In any other the flag above stays set for the match to
  // meet later.
  if (m_curr_state == GameState::NetSync || m_curr_state == GameState::WaitForShot) SetState(GameState::ShootEnd);
}

void InGameManager::OnTurnTimeOut(const PlayerPtr& player) {
  PlayRule& rule = *m_activatedPlayRule;
  if (!player->FiredArrow) rule.NextArrow(*player);
  scriptShooters->ClearShootEvent(player);
  // The lapse is recorded as a score of 0, and the penalty's points go to its beneficiary, which
  // may be none.
  const Penalty penalty = ExtractPenaltyData();
  rule.AddRecord(*player, 0, penalty.beneficiary.get(), penalty.points);

  // The lapse may be that of a player who does not hold the turn. It is still recorded and shown,
  // but the state of the match is left alone.
  const bool hasTurn = player == GetTurnPlayer();
  if (hasTurn && rule.IsApplyFollowingCamera()) EventManager::ExecuteEvent_TimeoutWarning(TimeoutWarningLevel::None);
  ShowScore(player, 0, CommonDefines::ScoreUpdateArgument::TimeOut);
  if (hasTurn && !ProcessDelayedShotEvent(player)) SetState(GameState::CSTargetFocus);
}
