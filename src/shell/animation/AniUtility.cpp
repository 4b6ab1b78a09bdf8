/*
 * Wraps a clip player so that restarts, resets and jumps to the end also work for a missing
 * player. The restarts are built on Reset, which shows the first pose and leaves the player
 * stopped, followed by a fresh Play. The forms without a clip name use the default state.
 */
#include "shell/animation/AniUtility.h"

#include "core/Debug.h"
#include "core/tables/CellText.h"
#include "engine/animation/Animation.h"

namespace AniUtility {
namespace {

// Null without a player, a default clip or a name for it, so callers need one check.
AnimationState* NamedDefaultState(Animation* anictrl) {
  AnimationState* state = anictrl ? anictrl->State() : nullptr;
  return state && !CommonDefines::IsEmptyString(state->name) ? state : nullptr;
}

}  // namespace

float SafePlay(Animation* anictrl, std::string_view ani_name) {
  if (!anictrl) return 0;
  const AnimationState* state = anictrl->State(ani_name);
  if (!state) state = anictrl->State();
  if (!state) {
    Debug::LogError(Format("Not Exist Ani Name >> {0}", ani_name));
    return 0;
  }
  const float length = state->Length();
  // Uses the name of the state that was found, as it may be the default clip and not the one asked
  // for.
  ResetPlay(anictrl, state->name);
  return length;
}

void ResetPlay(Animation* anictrl, std::string_view ani_name) {
  Reset(anictrl, ani_name);
  if (anictrl) anictrl->Play(ani_name);
}

void ResetPlay(Animation* anictrl) {
  if (const AnimationState* state = NamedDefaultState(anictrl)) ResetPlay(anictrl, state->name);
}

void Reset(Animation* anictrl, std::string_view ani_name) {
  if (!anictrl) return;
  anictrl->Rewind(ani_name);
  // The pose is sampled while the clip plays, and only if the player accepted the name; the stop
  // comes last.
  if (anictrl->Play(ani_name)) anictrl->Sample();
  anictrl->Stop();
}

void Reset(Animation* anictrl) {
  if (anictrl) anictrl->RewindAll();
  Reset(anictrl, {});
}

void KeepEndFrame(Animation* anictrl) {
  AnimationState* state = NamedDefaultState(anictrl);
  if (!state) return;
  // The time must be set before the sample, which draws the pose at that time.
  state->time = state->Length();
  anictrl->Sample(state->name);
}

void SafeStop(Animation* anictrl) {
  if (anictrl) anictrl->Stop();
}

std::string GetPlayingAniClipName(Animation* anictrl) {
  if (!anictrl) return {};
  for (const AnimationState* state : anictrl->States()) {
    // With several clips playing, the first in the player's order is given.
    if (anictrl->IsPlaying(state->name)) return state->name;
  }
  return {};
}

}  // namespace AniUtility
