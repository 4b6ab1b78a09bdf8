#pragma once

#include <cstdint>

#include "base/Math.h"
#include "base/Ref.h"

class ArrowObject;
class TargetObject;

// An arrow has reached one of its hits.
struct HitData {
  static HitData GetData(Ref<ArrowObject> arrow_obj, Ref<TargetObject> target_obj, int score_index, Vec3 pos,
                         std::uint8_t tag_material) {
    return {target_obj, arrow_obj, pos, score_index, tag_material};
  }

  Ref<TargetObject> target;  // none when the field no longer has it
  Ref<ArrowObject> arrow;
  Vec3 hitWorldPos;
  int scoreIndex = 0;
  std::uint8_t material = 0;
};
