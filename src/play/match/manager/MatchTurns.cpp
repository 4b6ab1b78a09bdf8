// The state machine, from the start of a set to the end of each shot.

#include <algorithm>

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "online/session/SessionManager.h"
#include "play/field/FieldManager.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/match/Timer.h"
#include "play/match/WindManager.h"
#include "play/rules/PlayRule.h"
#include "play/shooting/ArrowManager.h"
#include "play/shooting/ArrowObject.h"
#include "play/shooting/ShooterManager.h"
#include "shell/ui/PopupUI.h"

namespace {

constexpr int kNoTeam = -1;

bool ChangesWindEveryShot(const IngameData& data) {
  using namespace CommonDefines;
  const bool isStage = data.rule_type == PlayRules::Saga || data.rule_type == PlayRules::Stage;
  return isStage && data.tuto_type == TutorialType::None;
}

std::shared_ptr<Player> Rival() { return UserManager::Instance().GetOtherPlayer(UserManager::LocalPlayer()); }

}  // namespace

void InGameManager::SetState(GameState state, float delay, bool isArrowStuck) {
  Debug::LogWarning(Format("InGameManager SetState : {0}", state));
  // Once the match is past ShootEnd, a request for an earlier state is dropped, so a late arrow or
  // message cannot bring play back. This relies on the order of the GameState values.
  if (state < m_curr_state && m_curr_state > GameState::ShootEnd) return;

  m_target_state = state;
  // A new request replaces the one still waiting for its delay, so only the latest takes effect.
  m_transition.Stop();
  m_transition = StartSequence(ChangeState(delay, isArrowStuck));
}

Sequence InGameManager::ChangeState(float delay, bool isArrowStuck) {
  Debug::LogWarning(Format("InGameManager ChangeState From : {0} delay : {1}", m_curr_state, delay));
  co_await Seconds(delay);
  // Emptied before EnterState, which may set the next target itself. Until then m_target_state
  // tells ProcessDelayedShotEvent which change is pending.
  const GameState state = std::exchange(m_target_state, GameState::None);
  if (!m_activatedPlayRule) co_return;  // a late message, after the match was cleared

  m_curr_state = state;
  EnterState(isArrowStuck);
}

void InGameManager::EnterState(bool isArrowStuck) {
  using enum GameState;
  switch (m_curr_state) {
    case None: return;
    case PlayStart:
      Timer::Instance().SetStartTime(0);
      EventManager::ExecuteEvent_PlayStart();
      return SetState(RoundStart);
    case ResetPlayEnvs: fieldManger->ResetAllTargetObjects(); return SetState(RoundStart);
    case RoundStart: return ProcessRoundStart();
    case ChangePlayer: return ProcessChangePlayer();
    case NetSync: return ProcessNetSync();
    case ActivatePlayers:
      for (const PlayerPtr& player : m_activatedPlayRule->GetPlayablePlayer()) ProcessActivateShooter(player);
      return SetState(WaitForShot);
    case WaitForShot: return ProcessWaitForShot();
    // No next state is requested here: OnHitEnd does that when the arrow lands.
    case Move: return InGameUI::Required().ShotInputEnd();
    case CSTargetFocus: return ProcessTargetFocus(isArrowStuck);
    case ShootEnd: return ProcessShootEnd();
    case PlayEnd: return ProcessPlayEnd();
    case ExecPlayEnd: return ProcessExecPlayEnd();
    case PlayEndResult: return ProcessPlayEndResult();
    case GameEnd: return ExitInGame(false);
  }
}

void InGameManager::ProcessRoundStart() {
  PlayRule& rule = *m_activatedPlayRule;
  // The set index is updated first, because the round info used further down must describe the new
  // set.
  rule.UpdateSetIndex();
  rule.ResetData();
  if (rule.IsPlayRapidBGM()) InGameUI::Required().PlayModeBGM(InGameUI::kLastSetMusic);
  ArrowManager::Required().ClearArrows();

  EventManager::ExecuteEvent_RoundStart(GetRoundInfo());
  Timer::Instance().SetRoundTime();
  // Booked after the reset and under the new index, so results that came in early count in the set
  // that starts now.
  ApplyStackedSetScores(GetRoundInfo().set_count);
  SetState(GameState::ChangePlayer, rule.GetRoundStartDelay());
}

void InGameManager::ProcessChangePlayer() {
  PlayRule& rule = *m_activatedPlayRule;
  StartTimeCheck(m_activatedData.round_time, true);
  // Must come before GetTurnPlayer, which has to answer for the new turn.
  rule.UpdateTurnIndex();

  // Without a turn player, for a team that does not exist, the match runs on to a wait that the next record ends.
  if (const PlayerPtr turnPlayer = GetTurnPlayer()) {
    const std::vector<PlayerPtr> players = rule.GetPlayablePlayer();
    scriptShooters->Activate(!rule.IsChangePlayerPos(), players, PositionsOf(players));
    // In net play the list of playable players must not be empty here. Offline no team is singled
    // out.
    fieldManger->CheckTeamTargetEffect(GlobalData::Instance().IsNetPlay() ? players.front()->TeamIndex : kNoTeam);

    const PlayerPtr opponent = UserManager::Instance().GetOtherPlayer(turnPlayer);
    // The opponent's last result may still wait for its arrow when the turn changes. It is booked
    // without one, and NextArrow keeps the rule's count in step. The key is read before
    // ClearShotProcess.
    if (opponent && opponent->IsGetShotResult()) {
      ApplyScoreImmediately(opponent, opponent->ExecuteShotScore(opponent->GetActivatedShotKey()));
      opponent->ClearShotProcess();
      rule.NextArrow(*opponent);
    }

    InGameUI::Required().Activate(GetRoundInfo(), turnPlayer);
    // One more than the shots fired: after 2 shots the factor is checked for the third.
    fieldManger->CheckShotFactor(turnPlayer->GetFireCount() + 1);
  }
  SetState(GameState::NetSync);
}

void InGameManager::ProcessNetSync() {
  m_fTimeForSync = Timer::Instance().GetGameTime();
  if (!IsPvPMode()) return ProcessReadyToShot();
  // A set that is over needs no sync. WaitForShot sees the same condition and passes on to
  // ShootEnd.
  if (IsSetOver()) return SetState(GameState::WaitForShot);

  // No state is requested after this, so the match stays in NetSync until ProcessReadyToShot is
  // called. Outside PvP that happens at once.
  SessionManager::Instance().SendMessage(C2GSProtocol::RoundSync);
  SetProcessingPopup(true);
}

void InGameManager::ProcessReadyToShot() {
  if (!m_activatedPlayRule) return;

  SetProcessingPopup(false, Rival());
  Timer& timer = Timer::Instance();
  timer.SetTargetsAniCtrl(false);
  WindManager::Instance().CalcWind(fieldManger->ActivatedFactor(), CommonDefines::DEFAULT_WIND_RATE);
  for (const PlayerPtr& player : m_activatedPlayRule->GetPlayablePlayer()) ProcessLocateShooter(player);

  // The time spent on the sync counts towards the pause between players. With a delay of 3 seconds
  // and 1.2 waited, 1.8 remain; after a wait of 5 the result is held at 0.
  const float waited = timer.GetGameTime() - m_fTimeForSync;
  SetState(GameState::ActivatePlayers, std::max(m_activatedPlayRule->GetChangePlayerDelay() - waited, 0.f));
}

void InGameManager::ProcessLocateShooter(const PlayerPtr& player) {
  const bool moveCamera = player == GetTurnPlayer() && m_activatedPlayRule->IsChangePlayerPos();
  scriptShooters->SetShooterPos(player, m_activatedPlayRule->GetPlayerPos(player), moveCamera);
}

void InGameManager::ProcessActivateShooter(const PlayerPtr& player) {
  // DelayActivateShooter calls this after a wait, in which the match or the round time may have
  // ended. The archer must not be readied then.
  if (m_curr_state > GameState::ShootEnd || m_isRoundTimeOut) {
    Debug::LogWarning("Reserved Shot is Canceled!");
    return scriptShooters->ClearShootEvent(player);
  }
  scriptShooters->ActivateShooter(player, m_activatedPlayRule->GetCurrFireType(*player));
}

void InGameManager::ProcessWaitForShot() {
  InGameUI::Required().ReadyToShot();
  if (ChangesWindEveryShot(m_activatedData)) {
    WindManager::Instance().CalcWind(fieldManger->ActivatedFactor(), CommonDefines::DEFAULT_WIND_RATE);
  }

  const PlayerPtr player = GetTurnPlayer();
  const bool isLocal = player && UserManager::Instance().IsLocalPlayer(player);
  if (player) ProcessItemEffect(player);

  // Even without a shot the way leads through ShootEnd, where the rule chooses between another
  // turn and the end of the set.
  if (IsSetOver()) {
    scriptShooters->ClearShootEvent(player);
    SetState(GameState::ShootEnd);
  } else {
    StartTimeCheck(m_activatedData.turn_time, false);
    if (isLocal) {
      Timer::Instance().SetTargetsAniCtrl(false);
      // Only the turn player's own device sends this, so the server is not told twice.
      if (IsPvPMode()) SessionManager::Instance().SendMessage(C2GSProtocol::StartCheckTimeOut);
    } else if (player && player->AILevel > 0 && player->IsGetShotResult()) {
      Shooter* archer = scriptShooters->GetShooter(player);
      if (archer) ProcessAIShot(*archer, player, player->GetActivatedShotKey());
    }
  }
  if (isLocal) EventManager::ExecuteEvent_UpdateDurability();
}

void InGameManager::ProcessTargetFocus(bool isArrowStuck) {
  const auto hasRecord = [](Player& player) {
    // CheckScoreEvents is true while the arrow still waits for its record, hence the negation.
    // Without an arrow a stored result is enough.
    return player.FiredArrow ? !player.FiredArrow->CheckScoreEvents() : player.IsGetShotResult();
  };
  const PlayerPtr player = GetTurnPlayer();
  // After the end of the match no record is waited for, or the popup could stay for good.
  if (m_matchEndData || (player && hasRecord(*player))) {
    SetState(GameState::ShootEnd, PlayRule::GetTargetFocusCSDelay(isArrowStuck));
  } else {
    SetProcessingPopup(true);  // until ProcessDelayedShotEvent
  }
}

void InGameManager::ProcessShootEnd() {
  const PlayerPtr player = GetTurnPlayer();
  // Without a turn player there is no shot to close: the round ends if the match has, otherwise
  // the next turn is tried.
  if (!player) return m_matchEndData ? ProcessRoundEnd(GetRoundInfo().set_count) : SetState(GameState::ChangePlayer);

  SetProcessingPopup(false, player);
  player->ClearShotProcess();
  player->ClearItemEffects(Player::ItemEffectClearType::DurationTurn);
  scriptShooters->ClearShootEvent(player);
  ClearTimer(TimerType::Turn);
  // Comes after ClearItemEffects, so that the wind and the targets lose the effects that lasted
  // for this turn.
  ProcessItemEffect(player);

  switch (m_activatedPlayRule->ProcessShotEnd(*player, m_isRoundTimeOut, m_matchEndData.has_value())) {
    case PlayRule::PlayStep::None: return;
    case PlayRule::PlayStep::ChangeTeam: return SetState(GameState::ChangePlayer);
    case PlayRule::PlayStep::ChangeSet: {
      RoundInfo& round = PlayRule::GetRoundData();
      // Offline the next set is counted here after a round time-out, so set 2 leads to set 3. In
      // net play next_set is left as it is.
      if (m_isRoundTimeOut && !GlobalData::Instance().IsNetPlay()) round.next_set = round.set_count + 1;
      return ProcessRoundEnd(round.set_count);
    }
    case PlayRule::PlayStep::NextShot:
      // The same player goes on without ChangePlayer and NetSync, so placing and readying the
      // archer, which those states lead to, is done here.
      scriptShooters->ResetData(player);
      ProcessLocateShooter(player);
      scriptShooters->ReturnToGameCamera();  // also under a rule that does not move the archer
      ProcessActivateShooter(player);
      return SetState(GameState::WaitForShot);
  }
}

void InGameManager::AbandonShot() {
  scriptShooters->ClearShootEvent(nullptr);
  SetState(GameState::ShootEnd);
}

// A wait for the server is shown only once it has become a long one.
void InGameManager::SetProcessingPopup(bool show, const PlayerPtr& player) {
  // Cancelled in both cases: a second request restarts the delay, and an answer that comes in time
  // keeps the popup from showing at all.
  CancelInvoke(&InGameManager::IvkProcessingPopup);
  if (show) return Invoke(&InGameManager::IvkProcessingPopup, NETBUSY_SHOWDELAY);

  PopupUI* popups = PopupUI::Instance_noneCreate();
  if (!popups) return;
  if (player) {
    // With a player only that side is marked as online again; without one both marks are cleared.
    popups->NetworkOnline(UserManager::Instance().IsLocalPlayer(player));
  } else {
    popups->ClearNetworkStates();
  }
}

void InGameManager::IvkProcessingPopup() {
  PopupUI* popups = PopupUI::Instance_noneCreate();
  if (!popups) return;
  // Before ActivatePlayers the match waits for the rival's sync, afterwards for the record of the
  // turn player's shot.
  const PlayerPtr awaited = m_curr_state < GameState::ActivatePlayers ? Rival() : GetTurnPlayer();
  popups->NetworkOffline(awaited && UserManager::Instance().IsLocalPlayer(awaited));
}
