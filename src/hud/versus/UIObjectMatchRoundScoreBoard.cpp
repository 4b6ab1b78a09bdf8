/*
 * Keeps a classic match's board in step with play. SetData must come first, since it binds both
 * players to their profiles; score calls for a player who is not bound are ignored. UpdateScore
 * hands the change to VersusScoreFlight along with m_reservedData, and the end of the effect calls
 * OnScoreEffEnd to land it. Round changes land it too, before the labels are reset.
 */
#include "hud/versus/UIObjectMatchRoundScoreBoard.h"

#include "base/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "hud/versus/UIObjectRoundScoreProfile.h"
#include "play/match/InGameManager.h"

namespace {

bool IsExtended() {
  const auto* match = InGameManager::Instance_noneCreate();
  return match && match->IsExtendedMode();
}

}  // namespace

// Needs at least two profiles in scores; the first argument takes the first one.
void UIObjectMatchRoundScoreBoard::SetData(const PlayerPtr& player1, const PlayerPtr& player2) {
  Clear();
  m_dicScores[player1] = scores[0];
  m_dicScores[player2] = scores[1];
  scriptScoreEff->Init({this, &UIObjectMatchRoundScoreBoard::OnScoreEffEnd});
  // Clear has hidden the trophy roots, so this brings them back, empty, for normal play.
  for (UIObjectRoundScoreProfile* profile : scores) profile->SetPlayState(false);
}

UIObjectRoundScoreProfile* UIObjectMatchRoundScoreBoard::ProfileOf(const PlayerPtr& player) const {
  const auto found = m_dicScores.find(player);
  return found == m_dicScores.end() ? nullptr : found->second;
}

// Compares addresses because it is given a reference, not the shared pointer that keys the map. An
// unbound player yields the zero vector.
Vec3 UIObjectMatchRoundScoreBoard::DestinationOf(const Player& player) const {
  for (const auto& [each, profile] : m_dicScores) {
    if (each.get() == &player) return profile->GetEffDestPos(player);
  }
  return Vec3(0);
}

void UIObjectMatchRoundScoreBoard::UpdateScore(uint8_t set_count, const PlayerPtr& player,
                                               const ScoreUpdateData* data) {
  if (!ProfileOf(player)) return;
  VersusScoreFlight::Update(*this, *scriptScoreEff, m_reservedData, set_count, player, data);
}

void UIObjectMatchRoundScoreBoard::SetScore(const PlayerPtr& target_player, int score) {
  UIObjectRoundScoreProfile* profile = ProfileOf(target_player);
  if (!profile) return;
  // In a shoot-off the passed score is ignored and the player's stored distance is used instead.
  if (IsExtended()) return profile->UpdateScore(target_player->LastShootoffDistance());
  profile->UpdateScore(score);
}

void UIObjectMatchRoundScoreBoard::OnScoreEffEnd() { VersusScoreFlight::Land(*this, m_reservedData); }

void UIObjectMatchRoundScoreBoard::UpdateRound(uint8_t set_index, bool is_extra) {
  labelRound->SetText(Format(Localization::Get("SetNum"), set_index + 1));
  SetShootoffState(is_extra);
  // Landing comes before the profiles' UpdateRound; the other way round, a late score could
  // overwrite the fresh "0".
  OnScoreEffEnd();
  for (UIObjectRoundScoreProfile* profile : scores) profile->UpdateRound();
}

void UIObjectMatchRoundScoreBoard::UpdateTimer(float rate) { sprTimer->SetFillAmount(rate); }

void UIObjectMatchRoundScoreBoard::UpdateTurn(const PlayerPtr& player) {
  for (int i = 0; i < std::ssize(scores) && i < 2; ++i) {
    // A player who is not bound matches neither profile, so both play their inactive clip.
    scores[i]->PlayTurnAni(ANI_NAMES[i][ProfileOf(player) == scores[i] ? 0 : 1]);
  }
}

void UIObjectMatchRoundScoreBoard::SetShootoffState(bool is_shootoff) {
  const bool wasShootoff = objShootoffState->IsActiveSelf();
  objShootoffState->SetActive(is_shootoff);
  objNormalState->SetActive(!is_shootoff);
  // Acts just on entering the shoot-off; repeating the call would otherwise set the shown
  // distances back to zero.
  if (is_shootoff && !wasShootoff) {
    for (UIObjectRoundScoreProfile* profile : scores) profile->SetPlayState(true);
  }
}

void UIObjectMatchRoundScoreBoard::PlayShootoffStartEff() {
  for (UIObjectRoundScoreProfile* profile : scores) profile->PlayShootoffStartEffects();
}

void UIObjectMatchRoundScoreBoard::Clear() {
  for (UIObjectRoundScoreProfile* profile : scores) profile->Clear();
  m_dicScores.clear();
  scriptScoreEff->Clear();
  m_reservedData.reset();
  labelRound->SetText("1 SET");
  sprTimer->SetFillAmount(1);
  SetShootoffState(false);
}
