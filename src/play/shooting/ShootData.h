#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Fields.h"
#include "base/Math.h"

// One target that a shot is going to hit.
struct ShootResult {
  static ShootResult GetData(int target_id, Vec3 hit_pos, float hit_time, int hit_score_index) {
    return {target_id, hit_pos, hit_time, hit_score_index};
  }

  int id = 0;
  Vec3 hitLocalPos;  // where the arrow's nock rests, in the target's space, so that it follows a moving target
  float hitTime = 0;
  int hitScoreIndex = 0;

  FIELDS(id, hitLocalPos, hitTime, hitScoreIndex);
};

// A whole shot, worked out at the release and then only replayed. Times are seconds from the launch.
struct ShootData {
  static std::shared_ptr<ShootData> GetData(Vec3 fire_pos, Vec3 fire_direct_dest_pos, Vec3 fire_dest_pos,
                                            float end_time, std::uint8_t hit_mat);

  // The hit in which the flight ends; null when it ends in the scenery.
  const ShootResult* StoppingResult() const;

  float lifeTime = 0;
  Vec3 firePos;
  Vec3 fireDirectDestPos;                // where the archer aimed
  Vec3 fireDestPos;                      // where the wind takes the arrow
  std::uint8_t matIndex = 0;             // a CommonDefines::EnvMaterials
  std::uint16_t shotKey = 0;             // 0 until the shot's hit record has arrived
  std::vector<ShootResult> listResults;  // in order of time, each target once

  FIELDS(lifeTime, firePos, fireDirectDestPos, fireDestPos, matIndex, shotKey, listResults);
};
