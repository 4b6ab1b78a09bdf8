#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Math.h"
#include "engine/animation/ClipEase.h"

class SceneObject;

// The keys of one channel of one object.
struct ClipTrack {
  NESTED_ENUM(Channel, At, Rotation, Scale, Move, Turn, Grow, Color, Alpha, Fill, Active);

  struct Key {
    float time = 0;
    Vec4 value{0};                     // a position whose z is NaN leaves the object's z alone
    ClipEase ease = ClipEase::Linear;  // of the way to this key
  };

  // Null when there is no such object.
  SceneObject* FindTarget(SceneObject& player) const;
  bool NeedsTintable() const;
  Vec4 ValueAt(float time) const;
  void Apply(float time, SceneObject& target) const;

  std::string node;  // empty for the player's own object
  Channel channel = Channel::At;
  std::vector<Key> keys;  // at least one, in order of time
  std::string where;      // file and line, for errors

  // When several tracks have one channel of one object, each has it for a while.
  float from = -kInfinity;
  float until = kInfinity;
};
