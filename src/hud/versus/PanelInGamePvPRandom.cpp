/*
 * Runs the turn-based panel for random fields by passing match events on to the score board, the
 * distance display and the result view. Init seats the players by team, each turn then refreshes
 * the turn mark, the shot counter and the items, and scores go to the base panel before the board.
 * Clear undoes the effects and the board, after the base has cleared its own part.
 */
#include "hud/versus/PanelInGamePvPRandom.h"

#include "base/Random.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "hud/common/Replay.h"
#include "hud/items/UIObjectIngame.h"
#include "hud/target/UIObjectTargetDistance.h"
#include "hud/versus/UIObjectRandomScoreBoard.h"
#include "hud/versus/UIObjectRushGameResult.h"
#include "play/match/ScoreUpdateData.h"
#include "play/rules/RoundInfo.h"

using WarningLevel = CommonDefines::TimeoutWarningLevel;

namespace {

// Seats go by team index and not by who is local: if the local player has index 1, TeamPlayer(0)
// gives the rival and TeamPlayer(1) the local player.
PanelInGamePvP::PlayerPtr TeamPlayer(int team) {
  const auto& me = UserManager::LocalPlayer();
  return me->TeamIndex == team ? me : UserManager::RivalPlayer();
}

}  // namespace

void PanelInGamePvPRandom::Init(int maxRound) {
  PanelInGamePvPTurn::Init(maxRound);
  scriptBoard->SetData(TeamPlayer(0), TeamPlayer(1), maxRound);
  scriptResult->Clear();
  scriptDistance->Clear();
}

void PanelInGamePvPRandom::OnRoundStart(const RoundInfo& /*info*/) {
  Replay(*objStartEff);
  scriptBoard->ResetTurnData();
}

// The shot counter moves on only when the first to shoot takes the bow.
void PanelInGamePvPRandom::ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) {
  // Calls the general versus panel and not the turn panel, whose version would activate the turn
  // mark as well. With the call on the next line the mark would then be activated twice.
  PanelInGamePvP::ResetTeamData(roundInfo, nextPlayer, maxFire);
  PanelInGamePvPTurn::ActivateTurnEff(roundInfo, nextPlayer, maxFire);
  const auto first = UserManager::Instance().GetFirstTurnUser();
  // The fire count plus one is the shot about to be taken: after 2 shots the counter shows 3.
  if (first && first->playerData == nextPlayer) scriptBoard->UpdateTurnData(nextPlayer->GetFireCount() + 1);
  scriptIngameItem->UpdateData(nextPlayer);
}

void PanelInGamePvPRandom::UpdateTime(float time, float rate, bool isTurn) {
  PanelInGamePvPTurn::UpdateTime(time, rate, isTurn);
  if (isTurn) scriptBoard->UpdateTimer(rate);
}

void PanelInGamePvPRandom::OnTimeoutWarning(WarningLevel level) {
  PanelInGamePvPTurn::OnTimeoutWarning(level);
  // UpdateTime leaves the board's timer at its last rate once isTurn is false, so the None level
  // is what sets it back to 0.
  if (level == WarningLevel::None) scriptBoard->UpdateTimer(0);
}

void PanelInGamePvPRandom::OnTargetUpdated() { ShowTargetDistance(*scriptDistance); }

void PanelInGamePvPRandom::OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) {
  PanelInGamePvPTurn::OnUpdateScore(info, player, data);
  // Data may be null. The sound is then skipped, but the base and the board are still told of the
  // update.
  if (data) PlayScoreSound(data, Random::Range(0, kVoiceRolls));
  scriptBoard->UpdateScore(info.set_count, player, data);
}

void PanelInGamePvPRandom::ShowRoundEndEff(RoundResult /*type*/, uint8_t /*setIndex*/, bool /*readyToExtend*/) {
  // The round's result, its index and the extension flag change nothing here: one effect serves
  // them all.
  PlayRoundEnd(*objRoundEndEff);
}

void PanelInGamePvPRandom::ShowPlayResult(MatchEndType endType, const PlayerPtr& winner, const PlayerPtr& loser) {
  PlayFieldResult(*scriptResult, endType, winner, loser);
}

// A round end still waiting must not end a cut scene after the match has gone.
void PanelInGamePvPRandom::Clear() {
  PanelInGamePvPTurn::Clear();
  ClearFieldEffects(*objStartEff, *objRoundEndEff, *scriptDistance, *scriptResult);
  scriptBoard->Clear();
}
