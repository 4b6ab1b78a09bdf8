/*
 * Hands each player's scores to one of two profile lines, found by the player's pointer in
 * m_dicScores. SetData fills that map and Clear empties it, so updates between Clear and the next
 * SetData do nothing.
 */
#include "hud/board/UIObjectScoreBoard.h"

#include <utility>

#include "core/account/Player.h"
#include "hud/board/UIObjectScoreProfile.h"

void UIObjectScoreBoard::SetData(int maxRound, const PlayerPtr& player1, const PlayerPtr& player2) {
  // Runs on the first call only. Clear does not reset the flag, as it clears every profile itself.
  if (!std::exchange(m_isSetUp, true)) {
    for (UIObjectScoreProfile* profile : scores) profile->InactivateRound();
  }
  // `at` throws when the board has fewer than two profiles.
  scores.at(0)->Load(player1, maxRound);
  scores.at(1)->Load(player2, maxRound);
  m_dicScores = {{player1, scores[0]}, {player2, scores[1]}};
}

void UIObjectScoreBoard::UpdateCursor(uint8_t setCount, const PlayerPtr& player) {
  UIObjectScoreProfile* profile = ProfileOf(player);
  if (!profile) return;
  // Hiding comes before showing, because the old and the new profile may be the same one.
  if (m_activatedProfile) m_activatedProfile->InactivateRound();
  m_activatedProfile = profile;
  profile->ActivateRound(setCount, player->GetScore(setCount));
}

void UIObjectScoreBoard::UpdateScore(uint8_t setNum, const PlayerPtr& player) {
  if (auto* profile = ProfileOf(player))
    profile->UpdateScore(setNum, player->GetScore(setNum), player->GetTotalScore());
}

void UIObjectScoreBoard::Clear() {
  m_activatedProfile = nullptr;
  m_dicScores.clear();
  for (UIObjectScoreProfile* profile : scores) profile->Clear();
}

UIObjectScoreProfile* UIObjectScoreBoard::ProfileOf(const PlayerPtr& player) const {
  const auto found = m_dicScores.find(player);
  return found != m_dicScores.end() ? found->second.Get() : nullptr;
}
