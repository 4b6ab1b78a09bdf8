/*
 * Routes calls made by player to that player's card. SetData has to come first: it fills the map
 * that the other methods look in, and until then Activate, SetRecommandScore and UpdateScore find
 * no card. The map only borrows the cards held in scores.
 */
#include "hud/versus/UIObjectBingoScoreBoard.h"

#include "core/account/UserManager.h"
#include "hud/versus/UIObjectBingoScoreProfile.h"
#include "shell/sound/SoundManager.h"

void UIObjectBingoScoreBoard::SetData(const PlayerPtr& player1, const PlayerPtr& player2) {
  m_dicScores.clear();
  if (scores.size() < 2) return;
  // The local player gets scores[0] whichever argument names them.
  const bool isFirstMine = UserManager::Instance().IsLocalPlayer(player1);
  m_dicScores[isFirstMine ? player1 : player2] = scores[0];
  m_dicScores[isFirstMine ? player2 : player1] = scores[1];
}

void UIObjectBingoScoreBoard::Activate() {
  for (auto& [player, card] : m_dicScores) card->Load(*player);
}

void UIObjectBingoScoreBoard::SetRecommandScore(const PlayerPtr& player, int score) {
  if (const auto found = m_dicScores.find(player); found != m_dicScores.end()) found->second->SetRecommandScore(score);
}

bool UIObjectBingoScoreBoard::UpdateScore() {
  bool hasNewLine = false;
  for (auto& [player, card] : m_dicScores) {
    card->ClearRecommandScore();
    // Both cards are updated before the sound, so lines on both still play it once.
    if (card->UpdateScores(*player, false) > 0) hasNewLine = true;
  }
  if (hasNewLine) SoundManager::Instance().PlaySE(AttachedSoundData::SE_BINGOLINE);
  return hasNewLine;
}

void UIObjectBingoScoreBoard::Clear() {
  m_dicScores.clear();
  for (UIObjectBingoScoreProfile* card : scores) card->Clear();
}
