/*
 * Keeps the clock of one clip and turns its running time into a pose time and a list of events.
 * Advance moves the time, stops it at the end of a clip that plays once, and picks the events
 * between the old and the new time. For repeating clips the time keeps growing, so events are
 * first laid out round by round on that same unwrapped scale.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace {

// Thirty steps of 1/60 add up to a hair less than half a second; that must not cost a frame.
constexpr float kTimeTolerance = 1e-4f;

bool Repeats(const AnimationState& state) {
  return state.Length() > 0 && (state.wrapMode == WrapMode::Loop || state.wrapMode == WrapMode::PingPong);
}

// Every event of the rounds that touch the stretch from `early` to `late`, at its time since the start.
std::vector<AnimationClip::Cue> UnrolledEvents(const AnimationState& state, float early, float late) {
  if (!Repeats(state) || state.clip->events.empty()) return state.clip->events;
  const float length = state.Length();
  std::vector<AnimationClip::Cue> cues;
  // For length 1, a step from 0.9 to 1.2 and an event at 0.1, rounds 0 and 1 give 0.1 and 1.1, and
  // Advance keeps 1.1.
  for (auto round = static_cast<int>(std::floor(early / length)) - 1; round * length <= late + kTimeTolerance;
       ++round) {
    const bool isWayBack = state.wrapMode == WrapMode::PingPong && round % 2 != 0;
    for (AnimationClip::Cue cue : state.clip->events) {
      const bool isAtTurn = cue.time == 0 || cue.time == length;
      // The forward rounds already give the events at both turns; the way back would call them
      // twice.
      if (isWayBack && isAtTurn) continue;
      // Otherwise an event at the very end of round -1 would land on 0 and be called at the start.
      const bool endsRoundBeforeStart = round < 0 && early >= 0;
      if (endsRoundBeforeStart) continue;
      cue.time = round * length + (isWayBack ? length - cue.time : cue.time);
      cues.push_back(std::move(cue));
    }
  }
  std::ranges::stable_sort(cues, {}, &AnimationClip::Cue::time);
  return cues;
}

}  // namespace

float AnimationState::NormalizedTime() const { return Length() > 0 ? time / Length() : 0; }
void AnimationState::SetNormalizedTime(float share) { time = share * Length(); }

float AnimationState::PoseTime() const {
  if (!Repeats(*this)) return time + kTimeTolerance >= Length() ? Length() : std::max(time, 0.f);
  // Length 2 at time 3 is one second into the way back: 2 - |3 - 2| = 1.
  if (wrapMode == WrapMode::PingPong) return Length() - std::abs(Math::Repeat(time, 2 * Length()) - Length());
  // Exactly at its length a loop shows its last moment, not its first.
  return time == Length() ? time : Math::Repeat(time, Length());
}

std::vector<AnimationClip::Cue> AnimationState::Advance(float seconds, bool isFirstStep) {
  const float before = time;
  time += seconds * speed;
  if (IsAtEnd()) time = speed > 0 ? Length() : 0;

  const float direction = speed < 0 ? -1.f : 1.f;
  const auto isReached = [&](float moment, float cueTime) { return (moment - cueTime) * direction >= -kTimeTolerance; };
  std::vector<AnimationClip::Cue> cues = UnrolledEvents(*this, std::min(before, time), std::max(before, time));
  // Keeps what lies after `before`, up to and including `time`. An event called early through the
  // tolerance counts as reached in the next step, so it is not called twice.
  std::erase_if(cues, [&](const AnimationClip::Cue& cue) {
    const bool isAtStart = isFirstStep && cue.time == before;
    return !isAtStart && (isReached(before, cue.time) || !isReached(time, cue.time));
  });
  if (speed < 0) std::ranges::reverse(cues);
  return cues;
}

bool AnimationState::IsAtEnd() const {
  // ClampForever never ends: its time runs on while PoseTime holds the length.
  if (wrapMode != WrapMode::Once && wrapMode != WrapMode::Default) return false;
  return speed > 0 ? time + kTimeTolerance >= Length() : speed < 0 && time <= kTimeTolerance;
}
