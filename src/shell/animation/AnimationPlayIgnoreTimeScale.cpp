/*
 * Drives a clip by hand from the real clock, one sample per frame. Play starts the clip and then
 * lets a Playback set the state's time each frame until the clip ends or the player goes away.
 * Clips that loop, swing or clamp forever do not end by themselves, so their completion call waits
 * until the player or the clip is gone.
 */
#include "shell/animation/AnimationPlayIgnoreTimeScale.h"

#include "core/Debug.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"

namespace AnimationPlayIgnoreTimeScale {
namespace {

// One clip's way along the wall clock.
class Playback {
 public:
  // False once the clip has ended.
  bool TakeTurn(Animation& animation, AnimationState& state) {
    const float now = Time::RealNow();
    // Adds the time since the last turn and remembers this one: turns at 10 and 10.25 seconds add
    // 0.25.
    m_progress += now - std::exchange(m_lastTurn, now);
    const float progress = std::min(m_progress, state.Length());
    // Backwards, a clip of 2 seconds with a progress of 0.5 stands at 1.5.
    state.time = m_isReversed ? state.Length() - progress : progress;
    animation.Sample(state.name);
    // Wrap is asked only once the full length has passed.
    return m_progress < state.Length() || Wrap(state.wrapMode);
  }

 private:
  bool Wrap(WrapMode mode) {
    switch (mode) {
      case WrapMode::PingPong: m_isReversed = !m_isReversed; [[fallthrough]];
      // Time beyond the end is dropped, not carried into the next round.
      case WrapMode::Loop: m_progress = 0; return true;
      // The progress stays past the end, so each later turn shows the last pose.
      case WrapMode::ClampForever: return true;
      case WrapMode::Default:
        Debug::LogWarning("A Default Anim Finished. Animation should be played with wrap mode specified.");
        return false;
      case WrapMode::Once: return false;
    }
    return false;
  }

  float m_lastTurn = Time::RealNow();
  float m_progress = 0;
  bool m_isReversed = false;
};

}  // namespace

Sequence Play(Ref<Animation> animation, std::string clipName, bool ignoreTimeScale, Delegate<void()> onComplete) {
  const bool hasClip = animation && animation->Play(clipName);
  if (!ignoreTimeScale) {
    if (onComplete) Debug::LogWarning("onComplete is only called for a clip that ignores the time scale.");
    co_return;
  }
  if (!hasClip) Debug::LogError(Format("Not Exist Ani Name >> {0}", clipName));

  Playback playback;
  for (bool isPlaying = hasClip; isPlaying && animation;) {
    // Looked up again each frame, since the clip can disappear during the wait.
    AnimationState* state = animation->State(clipName);
    isPlaying = state && playback.TakeTurn(*animation, *state);
    // While the game clock runs too, the player has ended the clip first and will not rewind it again.
    if (!isPlaying && !animation->IsPlaying(clipName)) animation->Rewind(clipName);
    co_await EndOfFrame();
  }
  // Also reached when the clip was missing or the player went away, so the completion call still
  // comes, a frame later.
  co_await NextFrame();
  onComplete();
}

}  // namespace AnimationPlayIgnoreTimeScale
