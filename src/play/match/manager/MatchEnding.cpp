// The end of a set and of the match, with the last chance that a failed stage is offered.

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "economy/deals/EventScheduleManager.h"
#include "hud/stage/PanelPopupLastItem.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/match/InGameUI.h"
#include "play/rules/RuleSingle.h"
#include "play/shooting/ShooterManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

using CommonDefines::MatchEndType;

void InGameManager::ProcessRoundEnd(uint8_t setIndex) {
  // Scores held back for this set are applied first, so that the rule names the set's winner with
  // them counted.
  ApplyStackedSetScores(setIndex);

  const PlayRule& rule = *m_activatedPlayRule;
  if (rule.IsUpdateRoundScore(m_matchEndData)) {
    // The HUD reports the end of its cut scene.
    EventManager::ExecuteEvent_RoundEnd(setIndex, true, rule.GetRoundWinner(setIndex), rule.IsExtend());
  } else {
    EventManager::ExecuteEvent_RoundEnd(setIndex, false, nullptr, rule.IsExtend());
    // No cut scene plays in this case, so its end is announced here. Without that OnRoundEndCSEnd
    // would not run and the match would stay where it is.
    EventManager::ExecuteEvent_RoundEndCSEnd();
  }
}

// A tied set comes with no winner. The player of the first turn then takes the first place in the
// call, and the last argument marks the tie.
void InGameManager::OnRoundEnd(uint8_t /*setIndex*/, bool /*showResult*/, const PlayerPtr& winner,
                               bool /*readyToExtend*/) {
  UserManager& users = UserManager::Instance();
  const PlayerPtr first = winner ? winner : users.GetFirstTurnUser()->playerData;
  m_activatedPlayRule->UpdateRoundScores(first, users.GetOtherPlayer(first), !winner);
}

void InGameManager::OnRoundEndCSEnd() {
  // The rule is told whether the end record has arrived, so a match that was ended from outside
  // does not start another set.
  SetState(m_activatedPlayRule->IsGameEnd(m_matchEndData.has_value()) ? GameState::PlayEnd : GameState::RoundStart);
}

void InGameManager::SetGameEnd(const Pack_MatchEnd& endData) {
  if (!m_activatedPlayRule) return;
  SetProcessingPopup(false);
  // Stored before the state changes below, because the steps that follow read it.
  m_matchEndData = endData;
  Debug::LogWarning(Format("match end >> winner : {0}", endData.winnerSessionID));

  // These states wait for something that will not come now. The others meet the record on their way.
  switch (m_curr_state) {
    case GameState::NetSync: return SetState(GameState::WaitForShot);
    case GameState::WaitForShot:
      // A shot whose result is already here is left to finish. Otherwise it is abandoned, since no
      // result will follow.
      if (const PlayerPtr player = GetTurnPlayer(); !player || !player->IsGetShotResult()) AbandonShot();
      return;
    case GameState::CSTargetFocus:
      Debug::Log("target focus exception!!");
      // With ShootEnd already the target, the match is moving on by itself.
      if (m_target_state != GameState::ShootEnd) AbandonShot();
      return;
    // ProcessPlayEnd stops in this state when it has no record, so the arrival of one has to move
    // the match on.
    case GameState::PlayEnd: return SetState(GameState::ExecPlayEnd);
    default: return;
  }
}

// Single play writes its own end record, while versus play waits in this state until SetGameEnd
// brings one. In a draw the record carries the turn player's id, so there must be a turn player
// when the rule names no winner.
void InGameManager::ProcessPlayEnd() {
  if (!IsPvPMode()) {
    const PlayerPtr winner = m_activatedPlayRule->GetWinner();
    m_matchEndData = Pack_MatchEnd{.endType = winner ? MatchEndType::HasWinner : MatchEndType::Draw,
                                   .winnerSessionID = (winner ? winner : GetTurnPlayer())->SessionID};
  }
  if (m_matchEndData) SetState(GameState::ExecPlayEnd);
}

void InGameManager::ProcessExecPlayEnd() {
  ClearTimer(TimerType::All);
  scriptShooters->ResetSound(UserManager::LocalPlayer());
  // While the offer is open the state stays ExecPlayEnd, and the popup's answer in
  // OnCallbackContinueGame moves it on.
  if (!OfferLastItem()) SetState(GameState::PlayEndResult);
}

// True only when the popup is shown, so each reason not to offer leads straight to the result.
// Once an item has been used, no second offer is made until the next Load.
bool InGameManager::OfferLastItem() {
  if (m_useItem || GlobalData::Instance().game_mode2 == CommonDefines::GameMode::Offline) return false;

  // The cast gives null for any rule that is not a RuleSingle, and the constraint then stays
  // empty, which ends the offer.
  const auto* stage = dynamic_cast<const RuleSingle*>(m_activatedPlayRule.get());
  const auto constraint = stage && stage->IsLastItem() ? stage->GetConstraintType() : std::nullopt;
  if (!constraint || !UserManager::Instance().IsPurchasable(PanelPopupLastItem::GetStoreID(*constraint))) return false;

  auto* popup = PopupUI::Instance().GetPanel<PanelPopupLastItem>("PanelPopupLastItem");
  if (!popup) return false;
  UIPopupPanelManager::PlayPopup(popup);
  popup->SetData(*constraint, {this, &InGameManager::OnCallbackContinueGame});
  return true;
}

void InGameManager::OnCallbackContinueGame(bool useItem, Enum_ItemType type, int value) {
  if (m_curr_state != GameState::ExecPlayEnd) return;  // the video outlasted the match
  if (!useItem) return SetState(GameState::PlayEndResult);

  m_useItem = true;
  // The old end has to be forgotten. With the record kept, the next set would end the match again,
  // and with the flag kept its time would still count as up.
  m_matchEndData.reset();
  m_isRoundTimeOut = false;
  m_curr_state = GameState::None;  // the only way back from the end

  // The value replaces the limit and is not added to it: with a limit of 60 and a value of 15 the
  // clock gets 15 seconds. The other limit keeps its number.
  if (type == Enum_ItemType::SinglePlayTimeCountAdd) m_activatedData.round_time = value;
  if (type == Enum_ItemType::SinglePlayArrowCountAdd) m_activatedData.fire_per_turn = value;
  m_activatedPlayRule->UpdateEnvData(m_activatedData.fire_per_turn);
  InGameUI::Required().UpdateEnvs(m_activatedData.fire_per_turn);
  InGameUI::Required().ShowLastItem(type);
  SetState(GameState::ResetPlayEnvs);
}

void InGameManager::ProcessPlayEndResult() {
  InGameUI::Required().PlayModeBGM(InGameUI::kStopMusic);
  EventScheduleManager::Instance().CheckPreloadEventIngameResult(GlobalData::Instance().game_mode);

  const Pack_MatchEnd end = m_matchEndData.value_or(Pack_MatchEnd{});
  UserManager& users = UserManager::Instance();
  const PlayerPtr winner = users.GetPlayerData(end.winnerSessionID);
  // The other player is looked up only when there is a winner, so without one both are null.
  const PlayerPtr loser = winner ? users.GetOtherPlayer(winner) : nullptr;
  EventManager::ExecuteEvent_PlayEnd(m_activatedPlayRule->IsShowResult(), end.endType, winner, loser);
  // The rule sets how long the result stands before GameEnd, depending on how the match ended.
  SetState(GameState::GameEnd, m_activatedPlayRule->GetPlayEndDelay(end.endType));
}
