/*
 * Writes one total and restarts the gain clip the board names. The label is also the place where a
 * flying number lands.
 */
#include "hud/versus/UIObjectRushScoreProfile.h"

#include "base/Format.h"
#include "engine/animation/Animation.h"
#include "engine/widgets/Label.h"
#include "shell/animation/AniUtility.h"

Vec3 UIObjectRushScoreProfile::GetEffDestPos(const Player& /*player*/) const {
  // The landing point is the same for each player, as a profile has one label.
  return labelTotalPoints->Node().Position();
}

void UIObjectRushScoreProfile::UpdateScore(int score, std::string_view gain_ani) {
  labelTotalPoints->SetText(ToText(score));
  AniUtility::ResetPlay(aniGainScore, gain_ani);
}

void UIObjectRushScoreProfile::Clear() {
  labelTotalPoints->SetText("0");
  AniUtility::SafeStop(aniScoreEff);
  AniUtility::SafeStop(aniGainScore);
}
