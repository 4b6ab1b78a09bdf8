#pragma once

#include <cstdint>

#include "base/Math.h"
#include "base/Ref.h"

class TargetObject;

// Where the computer opponent must aim to score what the server has decided.
struct AIShootData {
  Vec3 pos{0};
  Ref<TargetObject> target_obj{};
  int score_index = 0;
  uint16_t shot_key = 0;
};
