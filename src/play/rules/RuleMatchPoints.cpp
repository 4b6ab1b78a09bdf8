/*
 * Books one set point for the winner, or for both sides of a draw, and then raises a score event
 * for each earner.
 */
#include "play/rules/RuleMatchPoints.h"

#include "core/account/Player.h"
#include "play/match/EventManager.h"

// On a draw `winner` is simply one of the two sides; it must not be null.
void RuleMatchPoints::UpdateRoundScores(const PlayerPtr& winner, const PlayerPtr& loser, bool isDraw) {
  Players earners{winner};
  if (isDraw && loser) earners.push_back(loser);

  // The board is told only once both points are booked.
  for (const PlayerPtr& player : earners) player->AddToTotalRecord(1);
  for (const PlayerPtr& player : earners) EventManager::ExecuteEvent_RoundScore(GetRoundData(), player);
}

bool RuleMatchPoints::IsPlayRapidBGM() const {
  if (IsExtended()) return true;
  // With 5 sets this is set_count 4.
  const bool isLastSet = GetRoundData().set_count + 1 == m_nMaxRoundCount;
  return isLastSet && m_listPlayers.size() >= 2 &&
         m_listPlayers[0]->GetTotalScore() == m_listPlayers[1]->GetTotalScore();
}
