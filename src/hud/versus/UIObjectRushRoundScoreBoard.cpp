/*
 * Keeps the rush totals on screen and follows the lead. SetData binds each player to a profile,
 * and UpdateScore finds the profile through that map. A plain hit by the local player is held in
 * m_reservedData until the flying number lands and OnScoreEffEnd writes it; other changes are
 * written at once. Scores that come with shot data also go through CheckLead.
 */
#include "hud/versus/UIObjectRushRoundScoreBoard.h"

#include "base/Format.h"
#include "core/account/UserManager.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "hud/versus/UIObjectRushScoreProfile.h"
#include "shell/sound/SoundManager.h"

void UIObjectRushRoundScoreBoard::SetData(const PlayerPtr& player1, const PlayerPtr& player2) {
  // Clear empties the map, so it must come before the new players are entered. The layout has to
  // provide two profiles.
  Clear();
  m_dicScores[player1] = scores[0];
  m_dicScores[player2] = scores[1];
  scriptScoreEff->Init({this, &UIObjectRushRoundScoreBoard::OnScoreEffEnd});
}

UIObjectRushScoreProfile* UIObjectRushRoundScoreBoard::ProfileOf(const PlayerPtr& player) const {
  const auto found = m_dicScores.find(player);
  return found == m_dicScores.end() ? nullptr : found->second;
}

void UIObjectRushRoundScoreBoard::Write(const PlayerPtr& player, int score, int ani) {
  if (UIObjectRushScoreProfile* profile = ProfileOf(player)) profile->UpdateScore(score, ANI_NAMES[ani]);
}

void UIObjectRushRoundScoreBoard::UpdateScore(uint8_t set_count, const PlayerPtr& player, const ScoreUpdateData* data) {
  UIObjectRushScoreProfile* profile = ProfileOf(player);
  if (!profile) return;
  const bool isMine = UserManager::Instance().IsLocalPlayer(player);
  const int setScore = player->GetScore(set_count);
  // Without shot data there is nothing to fly: the score is written directly, and the lead is not
  // checked.
  if (!data) return Write(player, setScore, isMine ? 0 : 1);

  if (UserManager::Instance().IsLocalPlayer(data->shoot_id)) {
    const int combo = player->GetComboCount();
    if (combo > 1) {
      scriptScoreEff->PlayCombo(data->score, combo, data->arg, profile->GetEffDestPos(*player));
      // A combo writes its score at once and reserves nothing for the landing.
      Write(player, setScore, 1);
    } else {
      scriptScoreEff->Play(data->score, data->arg, profile->GetEffDestPos(*player));
      // The whole set score is reserved, not the gain, so a later hit may replace a waiting one
      // without losing points.
      m_reservedData = std::pair{player, setScore};
    }
  } else {
    Write(player, setScore, 1);
  }
  CheckLead(player);
}

// The first player to score is taken as leader without a comparison. After that only a strictly
// higher total takes the lead: at 20 to 20 the leader stays, at 21 to 20 it changes.
void UIObjectRushRoundScoreBoard::CheckLead(const PlayerPtr& player) {
  if (!m_winnerPlayer) {
    m_winnerPlayer = player;
    return;
  }
  const PlayerPtr other = UserManager::Instance().GetOtherPlayer(m_winnerPlayer);
  if (!other || other->GetTotalScore() <= m_winnerPlayer->GetTotalScore()) return;
  m_winnerPlayer = other;
  const float now = Time::RealNow();
  // The leader has changed by now even if the sound is skipped. With changes at 10, 12 and 14
  // seconds, the one at 12 is silent and the one at 14 sounds, because 14 - 10 is not below 4.
  if (now - m_lastSndTime < kLeadSoundPause) return;
  m_lastSndTime = now;
  const bool isMine = UserManager::Instance().IsLocalPlayer(other);
  SoundManager::Instance().PlaySE(isMine ? AttachedSoundData::SE_FASCINATING : AttachedSoundData::SE_DISAPPOINTED);
}

// The local player's number has landed.
void UIObjectRushRoundScoreBoard::OnScoreEffEnd() {
  if (!m_reservedData) return;
  auto [player, score] = std::move(*m_reservedData);
  // Emptied before writing, so a second landing finds nothing to repeat.
  m_reservedData.reset();
  Write(player, score, 0);
}

void UIObjectRushRoundScoreBoard::UpdateTimer(float time, float rate) {
  sprTimer->SetFillAmount(rate);
  // The fraction is cut off, not rounded: 9.8 seconds shows as 9.
  labelTimer->SetText(ToText(static_cast<int>(time)));
}

void UIObjectRushRoundScoreBoard::Clear() {
  for (UIObjectRushScoreProfile* profile : scores) profile->Clear();
  // With the map empty, a write for an earlier player finds no profile and does nothing.
  m_dicScores.clear();
  scriptScoreEff->Clear();
  m_reservedData.reset();
  sprTimer->SetFillAmount(1);
  m_winnerPlayer = nullptr;
}
