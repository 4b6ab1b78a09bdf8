/*
 * Writes the shoot-off distance before the base class starts the clip, and empties the label when
 * the effect is cleared.
 */
#include "hud/score/UIObjectScoreInMatchEff.h"

#include "engine/widgets/Label.h"
#include "hud/score/ScoreTexts.h"

void UIObjectScoreInMatchEff::Activate(std::string_view clip, int score, uint16_t distance, bool isX10) {
  labelDistance->SetText(ScoreTexts::ShootoffDistance(distance));
  Super::Activate(clip, score, distance, isX10);
}

void UIObjectScoreInMatchEff::Clear() {
  labelDistance->SetText("");
  Super::Clear();
}
