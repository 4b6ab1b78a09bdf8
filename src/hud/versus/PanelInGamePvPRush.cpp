/*
 * Runs the panel for a match in which both players shoot at once, so it builds on the general
 * versus panel and has no turn marks. Clock, warnings and scores go to the base first and then to
 * the round score board. Hits are sounded for the local player alone, and Clear resets the base,
 * the effects and the board in that order.
 */
#include "hud/versus/PanelInGamePvPRush.h"

#include "base/Random.h"
#include "core/account/UserManager.h"
#include "hud/common/Replay.h"
#include "hud/items/UIObjectIngame.h"
#include "hud/target/UIObjectTargetDistance.h"
#include "hud/versus/UIObjectRushGameResult.h"
#include "hud/versus/UIObjectRushRoundScoreBoard.h"
#include "play/match/ScoreUpdateData.h"
#include "play/rules/RoundInfo.h"

using WarningLevel = CommonDefines::TimeoutWarningLevel;

void PanelInGamePvPRush::Init(int maxRound) {
  PanelInGamePvP::Init(maxRound);
  // The local player is passed first whatever their team index, unlike in the panels that seat
  // players by team.
  scriptBoard->SetData(UserManager::LocalPlayer(), UserManager::RivalPlayer());
  scriptResult->Clear();
  scriptDistance->Clear();
}

void PanelInGamePvPRush::OnRoundStart(const RoundInfo& info) { scriptBoard->UpdateRound(info.set_count); }

void PanelInGamePvPRush::ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) {
  PanelInGamePvP::ResetTeamData(roundInfo, nextPlayer, maxFire);
  scriptIngameItem->UpdateData(nextPlayer);
  // The start effect belongs to the reset of the team data and not to OnRoundStart, which only
  // moves the board to the new round.
  Replay(*objStartEff);
}

void PanelInGamePvPRush::UpdateTime(float time, float rate, bool isTurn) {
  PanelInGamePvP::UpdateTime(time, rate, isTurn);
  // There is no test of isTurn: the clock runs for both players, so the board follows each update.
  scriptBoard->UpdateTimer(time, rate);
}

void PanelInGamePvPRush::OnTimeoutWarning(WarningLevel level) {
  PanelInGamePvP::OnTimeoutWarning(level);
  // With the level back at None, zero time and zero rate clear what the last UpdateTime left on
  // the board.
  if (level == WarningLevel::None) scriptBoard->UpdateTimer(0, 0);
}

void PanelInGamePvPRush::OnTargetUpdated() { ShowTargetDistance(*scriptDistance); }

// Only the player's own hits are announced: the rival's come at the same time.
void PanelInGamePvPRush::OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) {
  PanelInGamePvP::OnUpdateScore(info, player, data);
  // The shooter is taken from the score data and not from the player argument. Null data skips the
  // sound, but the board below is updated all the same.
  if (data && UserManager::Instance().IsLocalPlayer(data->shoot_id))
    PlayScoreSound(data, Random::Range(0, kVoiceRolls));
  scriptBoard->UpdateScore(info.set_count, player, data);
}

void PanelInGamePvPRush::ShowRoundEndEff(RoundResult /*type*/, uint8_t /*setIndex*/, bool /*readyToExtend*/) {
  PlayRoundEnd(*objRoundEndEff);
}

void PanelInGamePvPRush::ShowPlayResult(MatchEndType endType, const PlayerPtr& winner, const PlayerPtr& loser) {
  PlayFieldResult(*scriptResult, endType, winner, loser);
}

void PanelInGamePvPRush::Clear() {
  PanelInGamePvP::Clear();
  // The board is not among the parts this helper takes, so it is cleared separately below.
  ClearFieldEffects(*objStartEff, *objRoundEndEff, *scriptDistance, *scriptResult);
  scriptBoard->Clear();
}
