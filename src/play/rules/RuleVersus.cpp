/*
 * Supplies the stands, the step after a shot, the moment of the score update and the closing delay
 * for two-player rules. SetGameEnv has to run before GetPlayerPos, which would otherwise return
 * zero positions.
 */
#include "play/rules/RuleVersus.h"

#include "core/account/Player.h"
#include "core/tables/FieldRows.h"
#include "play/match/InGameManager.h"

using CommonDefines::MatchEndType;

namespace {
constexpr float kPlainEndDelay = 2;
}

void RuleVersus::SetGameEnv(const IngameData& data, const TableHeader_FieldData& field, Players players) {
  PlayRule::SetGameEnv(data, field, std::move(players));
  m_player1Pos = LoadPosition(field.PlayerPos1);
  m_player2Pos = LoadPosition(field.PlayerPos2);
}

Vec3 RuleVersus::GetPlayerPos(const PlayerPtr& player) const {
  return player->TeamIndex == 0 ? m_player1Pos : m_player2Pos;
}

PlayRule::PlayStep RuleVersus::ProcessShotEnd(const Player& /*player*/, bool /*isRoundTimeout*/, bool isGameEnd) const {
  return isGameEnd || NeedChangeSet() ? PlayStep::ChangeSet : PlayStep::ChangeTeam;
}

bool RuleVersus::IsUpdateRoundScore(const std::optional<Pack_MatchEnd>& endData) const {
  // A match that ended as NoPlay leaves the round score alone, even when a change of set is due.
  if (endData && endData->endType == MatchEndType::NoPlay) return false;
  return !IsExtended() && NeedChangeSet();
}

float RuleVersus::EndDelay(MatchEndType endType, float celebration) {
  const InGameManager* match = InGameManager::Instance_noneCreate();
  // Without a match object a win counts as played out and keeps its celebration.
  const bool isUnearned = match && match->IsUnearnedWin();
  return endType == MatchEndType::HasWinner && !isUnearned ? celebration : kPlainEndDelay;
}
