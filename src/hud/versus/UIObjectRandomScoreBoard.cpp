/*
 * Drives the random field's board, where the scores are running totals and the round label shows
 * the shot number. SetData binds the two players to their profiles, and later score calls skip
 * anyone not bound. A change goes through VersusScoreFlight, which shares m_reservedData between
 * UpdateScore and the landing in OnScoreEffEnd.
 */
#include "hud/versus/UIObjectRandomScoreBoard.h"

#include "base/Format.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "hud/versus/UIObjectRushScoreProfile.h"
#include "play/match/InGameManager.h"
#include "shell/animation/AniUtility.h"

// Needs at least two profiles in scores. Clear comes first, as it empties the map that is filled
// here; it does not touch the maximum, which is written afresh.
void UIObjectRandomScoreBoard::SetData(const PlayerPtr& player1, const PlayerPtr& player2, int max_round) {
  Clear();
  labelMaxRound->SetText(ToText(max_round));
  m_dicScores[player1] = scores[0];
  m_dicScores[player2] = scores[1];
  scriptScoreEff->Init({this, &UIObjectRandomScoreBoard::OnScoreEffEnd});
}

UIObjectRushScoreProfile* UIObjectRandomScoreBoard::ProfileOf(const PlayerPtr& player) const {
  const auto found = m_dicScores.find(player);
  return found == m_dicScores.end() ? nullptr : found->second;
}

// The player comes by reference, so the search goes by address; someone not on the board gets the
// zero vector.
Vec3 UIObjectRandomScoreBoard::DestinationOf(const Player& player) const {
  for (const auto& [each, profile] : m_dicScores) {
    if (each.get() == &player) return profile->GetEffDestPos(player);
  }
  return Vec3(0);
}

void UIObjectRandomScoreBoard::UpdateScore(uint8_t set_count, const PlayerPtr& player, const ScoreUpdateData* data) {
  if (!ProfileOf(player)) return;
  VersusScoreFlight::Update(*this, *scriptScoreEff, m_reservedData, set_count, player, data);
}

// In a shoot-off the number is the stored distance, as it stands.
void UIObjectRandomScoreBoard::SetScore(const PlayerPtr& target_player, int score) {
  UIObjectRushScoreProfile* profile = ProfileOf(target_player);
  if (!profile) return;
  const auto* match = InGameManager::Instance_noneCreate();
  // Without a match manager the board treats the match as a normal one and shows the given score.
  const bool isExtended = match && match->IsExtendedMode();
  profile->UpdateScore(isExtended ? target_player->LastShootoffDistance() : score, ANI_NAMES[1]);
}

void UIObjectRandomScoreBoard::OnScoreEffEnd() { VersusScoreFlight::Land(*this, m_reservedData); }

void UIObjectRandomScoreBoard::UpdateTimer(float rate) { sprTimer->SetFillAmount(rate); }

// Puts the label at "0" and resets the clip without playing it, unlike UpdateTurnData.
void UIObjectRandomScoreBoard::ResetTurnData() {
  labelRound->SetText("0");
  AniUtility::Reset(aniUpdateRound, "ScoreGetResult");
}

void UIObjectRandomScoreBoard::UpdateTurnData(int shot_count) {
  labelRound->SetText(ToText(shot_count));
  AniUtility::ResetPlay(aniUpdateRound, "ScoreGetResult");
}

// Dropping the map also lets go of the players, and the reserved score goes with it so that it
// cannot land in the next match.
void UIObjectRandomScoreBoard::Clear() {
  for (UIObjectRushScoreProfile* profile : scores) profile->Clear();
  m_dicScores.clear();
  m_reservedData.reset();
  scriptScoreEff->Clear();
  sprTimer->SetFillAmount(1);
  ResetTurnData();
}
