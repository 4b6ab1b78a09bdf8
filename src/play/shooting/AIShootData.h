#pragma once

#include <cstdint>

#include "base/Math.h"
#include "base/Ref.h"

class TargetObject;

// The point that the match has chosen for a computer opponent's or a replayed shot.
struct AIShootData {
  Vec3 pos;
  Ref<TargetObject> target_obj;
  int score_index = -1;  // below 0 for a miss
  std::uint16_t shot_key = 0;
};
