/*
 * Picks one of three effects for a score update, and Clear resets all three.
 */
#include "hud/versus/UIObjectBingoScoreEff.h"

#include "hud/versus/UIObjectBingoGainScore.h"
#include "play/match/ScoreUpdateData.h"

void UIObjectBingoScoreEff::UpdateScore(const ScoreUpdateData& data) {
  // Tested first, so a timeout shows its own effect whatever score comes with it.
  if (data.arg == CommonDefines::ScoreUpdateArgument::TimeOut) return scoreTimeOutEff->Activate(0);
  if (data.score != 0) return scoreEff->Show(data.score, data.is_gained);
  scoreMissedEff->Activate(0);
}

void UIObjectBingoScoreEff::Clear() {
  scoreEff->Clear();
  scoreTimeOutEff->Clear();
  scoreMissedEff->Clear();
}
