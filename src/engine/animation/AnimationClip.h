#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/animation/ClipTrack.h"
#include "engine/archives/Asset.h"

ENUM(WrapMode, Default, Once, Loop, PingPong, ClampForever);

// Tracks and events over time; docs/clips.md has the syntax. Tracks find their objects by name, under the player.
class AnimationClip final : public Asset {
 public:
  // Calls a method by name on the player's object, or on the nearest one above it that has the method.
  struct Cue {
    float time = 0;
    std::string method;
    std::string argument;
  };

  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<ClipTrack> tracks;
  std::vector<Cue> events;  // in order of time
};
