/*
 * Turns combo counts and packed shoot-off distances into the clip names and text for score
 * effects.
 */
#include "hud/score/ScoreTexts.h"

#include "base/Format.h"
#include "core/ShootoffDistance.h"
#include "core/account/PlayerMatchState.h"

namespace ScoreTexts {

std::optional<std::string_view> ComboClip(int combo) {
  // Five and above share one clip, so a combo of 9 still has a title.
  if (combo >= 5) return "CountNumunbelievable";
  if (combo == 4) return "CountNumFantastic";
  if (combo == 3) return "CountNumAwesome";
  if (combo == 2) return "CountNumPerfect";
  return std::nullopt;
}

std::string ShootoffDistance(uint16_t packed) {
  // kNoDistance is a marker and must not be unpacked.
  return packed == PlayerMatchState::kNoDistance ? "-" : Format("{0:F2}", CommonDefines::GetShootoffDistance(packed));
}

}  // namespace ScoreTexts
