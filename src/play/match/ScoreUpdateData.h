#pragma once

#include <cstdint>

#include "base/Math.h"
#include "base/Ref.h"
#include "core/CommonDefines.h"

class TargetObject;

// What the HUD is told about a score that it should show.
struct ScoreUpdateData {
  static ScoreUpdateData GetData(int64_t shooter, int gained_score, CommonDefines::ScoreUpdateArgument argument,
                                 bool gained, Vec3 hit_position, Ref<TargetObject> target, bool is_extra) {
    return {shooter, gained_score, argument, gained, is_extra, hit_position, target};
  }

  int64_t shoot_id = 0;
  int score = 0;
  CommonDefines::ScoreUpdateArgument arg = CommonDefines::ScoreUpdateArgument::None;
  bool is_gained = false;     // the player had scored this number before
  bool is_extratime = false;  // in the shoot-off
  Vec3 hit_pos{0};
  Ref<TargetObject> target_obj{};  // may be none
};
