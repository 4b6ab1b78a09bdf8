/*
 * Shows one player's points, set trophies and shoot-off distance on the board. Normal play and the
 * shoot-off are exclusive views, switched by SetPlayState. Trophies won are remembered as bits in
 * m_stateScore, so they can be shown again after the switch has hidden them.
 */
#include "hud/versus/UIObjectRoundScoreProfile.h"

#include "base/Format.h"
#include "core/ShootoffDistance.h"
#include "core/account/PlayerMatchState.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "shell/animation/AniUtility.h"

void UIObjectRoundScoreProfile::TrophyData::SetActive(GainState state) {
  objRoot->SetActive(true);
  const bool isShown = state != GainState::None;
  for (SceneObject* trophy : objTrophy) trophy->SetActive(isShown);
  if (!isShown) return AniUtility::Reset(aniCtrl, GAIN_TROPHY_ANI_NAMES[0]);
  // The clip index is the state's value less one, so value 2 plays clip 1; None has already
  // returned above.
  AniUtility::ResetPlay(aniCtrl, GAIN_TROPHY_ANI_NAMES[static_cast<int>(state) - 1]);
}

void UIObjectRoundScoreProfile::TrophyData::Clear() {
  AniUtility::Reset(aniCtrl, GAIN_TROPHY_ANI_NAMES[0]);
  objRoot->SetActive(false);
}

void UIObjectRoundScoreProfile::ShootoffData::SetData(float score) {
  labelScore->SetText(Format("{0:F2}", score));
  objRoot->SetActive(true);
}

void UIObjectRoundScoreProfile::ShootoffData::Clear() { objRoot->SetActive(false); }

Vec3 UIObjectRoundScoreProfile::GetEffDestPos(const Player& /*player*/) const { return labelPoints->Node().Position(); }

void UIObjectRoundScoreProfile::UpdateScore(int score) { labelPoints->SetText(ToText(score)); }

// Overloaded by type: a uint16_t is a shoot-off distance, an int is set points, so a cast at the
// call changes which label is written. kNoDistance leaves the label as it is.
void UIObjectRoundScoreProfile::UpdateScore(uint16_t distance) {
  if (distance == PlayerMatchState::kNoDistance) return;
  dataShootOff.SetData(CommonDefines::GetShootoffDistance(distance));
}

void UIObjectRoundScoreProfile::UpdateRound() {
  labelPoints->SetText("0");
  dataShootOff.labelScore->SetText("-");
}

void UIObjectRoundScoreProfile::PlayTurnAni(std::string_view ani_name) { AniUtility::ResetPlay(aniSetScore, ani_name); }

void UIObjectRoundScoreProfile::SetPlayState(bool is_extended_mode) {
  if (!is_extended_mode) {
    dataShootOff.Clear();
    for (TrophyData& trophy : dataTrophy) trophy.SetActive(GainState::None);
    return;
  }
  // Hides the trophies but keeps m_stateScore, which PlayShootoffStartEffects needs afterwards.
  for (TrophyData& trophy : dataTrophy) trophy.Clear();
  dataShootOff.SetData(0);
}

void UIObjectRoundScoreProfile::PlayGainSetScoreAni(int index, GainState state) {
  if (index < 0 || index >= std::ssize(dataTrophy)) return;
  dataTrophy[index].SetActive(state);
  // Trophies at indexes 0 and 2 make the mask 1 + 4 = 5. Other states leave the bits unchanged.
  if (state == GainState::GainTrophy) m_stateScore |= 1 << index;
}

// Brings back just the trophies whose bit is set: a mask of 5 replays indexes 0 and 2.
void UIObjectRoundScoreProfile::PlayShootoffStartEffects() {
  for (int k = 0; k < std::ssize(dataTrophy); ++k) {
    if (m_stateScore & (1 << k)) dataTrophy[k].SetActive(GainState::ShootoffEnterEff);
  }
}

void UIObjectRoundScoreProfile::Clear() {
  labelPoints->SetText("0");
  AniUtility::SafeStop(aniSetScore);
  for (TrophyData& trophy : dataTrophy) trophy.Clear();
  dataShootOff.Clear();
  // Without this, trophies of the last match would reappear at the next shoot-off.
  m_stateScore = 0;
}

// The view does not own its characters, so copy it if it must outlive a change of the label.
std::string_view UIObjectRoundScoreProfile::Points() const { return labelPoints->GetText(); }
