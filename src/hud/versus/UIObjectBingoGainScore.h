#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "hud/score/UIObjectScoreEff.h"

// A called number over the field: new, or one that had been called before.
class UIObjectBingoGainScore final : public UIObjectScoreEff {
 public:
  void Show(int score, bool is_gained);

 private:
  std::shared_ptr<AnimationClip> aniScore;
  std::shared_ptr<AnimationClip> aniGainedScore;

  COMPONENT(UIObjectBingoGainScore, UIObjectScoreEff, aniScore, aniGainedScore);
};
