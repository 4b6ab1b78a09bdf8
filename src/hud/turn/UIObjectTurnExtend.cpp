/*
 * Adds a shoot-off mark and a running distance to the turn banner. The clip's start event launches
 * a sequence that raises the number frame by frame to the field's greatest target distance, paced
 * by the gap between the start and end events.
 */
#include "hud/turn/UIObjectTurnExtend.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "play/field/FieldManager.h"
#include "play/match/InGameManager.h"

namespace {

// A missing event counts as time 0, so without an end event the duration is not positive and no
// count starts.
float TimeOfEvent(const AnimationClip& clip, std::string_view method) {
  const auto event = std::ranges::find(clip.events, method, &AnimationClip::Cue::method);
  return event != clip.events.end() ? event->time : 0;
}

}  // namespace

void UIObjectTurnExtend::Activate(int currArrow, int maxArrow, const PlayerPtr& nextPlayer, bool isFirstRoundPlay) {
  Super::Activate(currArrow, maxArrow, nextPlayer, isFirstRoundPlay);
  if (!objShootoff) return;
  const bool isShootoff = InGameManager::Required().IsExtendedMode();
  objShootoff->SetActive(isShootoff);
  // The base call has just written the arrow count, so blanking it must come afterwards.
  if (isShootoff) labelRound->SetText("");
}

void UIObjectTurnExtend::OnDistanceAnimStart() {
  if (!labelDiatance) return;
  const AnimationClip& clip = *aniCtrl->DefaultClip();
  const float duration = TimeOfEvent(clip, "OnDistanceAnimEnd") - TimeOfEvent(clip, "OnDistanceAnimStart");
  if (duration > 0) StartSequence(coDistanceDisplay(duration));
}

Sequence UIObjectTurnExtend::coDistanceDisplay(float duration) {
  const float start = Time::Now();
  // At speed 1.2 the count finishes early: with 1.2 seconds between the events, share reaches 1
  // after one second.
  for (float share = 0; share < 1; share = fDistanceDisplaySpeed * (Time::Now() - start) / duration) {
    ShowDistance(share);
    co_await NextFrame();
  }
  // The loop ends before it can show a share of 1, so the full distance is written here.
  ShowDistance(1);
}

void UIObjectTurnExtend::ShowDistance(float share) {
  if (!labelDiatance) return;
  labelDiatance->SetText(ToText(static_cast<int>(share * FieldManager::Required().GetMaxTargetDistance())));
}
