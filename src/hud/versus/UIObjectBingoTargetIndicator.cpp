/*
 * Shows the effect for a hinted number on top of the base indicator.
 */
#include "hud/versus/UIObjectBingoTargetIndicator.h"

#include "hud/common/Replay.h"

void UIObjectBingoTargetIndicator::Clear() {
  UIObjectTargetIndicator::Clear();
  ClearEffs();
}

void UIObjectBingoTargetIndicator::ClearEffs() {
  for (SceneObject* effect : objRecommandEffs) effect->SetActive(false);
}

void UIObjectBingoTargetIndicator::SetRecommandScore(int score) {
  // Number 1 uses element 0. Numbers past the last effect change nothing, while those below 1 hide
  // all effects.
  if (score - 1 >= std::ssize(objRecommandEffs)) return;
  if (score < 1) return ClearEffs();
  Replay(*objRecommandEffs[score - 1]);
}
