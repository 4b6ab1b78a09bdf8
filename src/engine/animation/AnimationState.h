#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

// Where one clip stands in one player. Setting the time calls no events.
struct AnimationState {
  float Length() const { return clip->length; }
  float NormalizedTime() const;
  void SetNormalizedTime(float share);

  // The moment of the clip that shows, after wrapping.
  float PoseTime() const;
  // Moves the time on and gives the events passed, in order.
  std::vector<AnimationClip::Cue> Advance(float seconds, bool isFirstStep);
  // Only a clip that plays once has an end: at its length, or at 0 when it runs backwards.
  bool IsAtEnd() const;

  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float time = 0;   // runs on through loops; back at 0 once the clip has ended or was stopped
  float speed = 1;  // may be zero or negative
  WrapMode wrapMode = WrapMode::Once;
};
