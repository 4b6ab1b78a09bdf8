/*
 * Shows a called number with one of two clips, or without a named clip when the animation or the
 * clip is absent.
 */
#include "hud/versus/UIObjectBingoGainScore.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"

void UIObjectBingoGainScore::Show(int score, bool is_gained) {
  const auto& clip = is_gained ? aniGainedScore : aniScore;
  if (!aniSelf || !clip) return Activate(score);
  // Registers the clip once, on first use, before it is played by name.
  if (!aniSelf->State(clip->name)) aniSelf->AddClip(clip, clip->name);
  Activate(clip->name, score);
}
