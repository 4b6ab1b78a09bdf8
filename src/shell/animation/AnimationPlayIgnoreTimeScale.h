#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/scene/Sequence.h"

class Animation;

namespace AnimationPlayIgnoreTimeScale {

// Steps a clip against the wall clock, so that it runs while the game stands still. Without `ignoreTimeScale` the clip
// just plays, and `onComplete` is never called.
Sequence Play(Ref<Animation> animation, std::string clipName, bool ignoreTimeScale, Delegate<void()> onComplete = {});

}  // namespace AnimationPlayIgnoreTimeScale
