/*
 * Restarts the named clip on each entry listed under that name, so one event can reach several
 * players.
 */
#include "shell/animation/OtherAnimationCall.h"

#include "engine/animation/Animation.h"
#include "shell/animation/AniUtility.h"

void OtherAnimationCall::OnCall(const std::string& aniClipName) {
  for (const OtherAnimation& entry : otherAnims) {
    if (entry.animClipName == aniClipName) AniUtility::ResetPlay(entry.otherAnim, aniClipName);
  }
}
