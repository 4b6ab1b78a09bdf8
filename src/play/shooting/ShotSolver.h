#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Math.h"
#include "play/shooting/ShootData.h"

struct AIShootData;

// Works out a shot before any arrow moves. Two rays find where the archer aims and where the wind takes the arrow;
// the flight is a curve through those, walked in steps against the targets' rings.
struct ShotSolver {
  struct AimPoints {
    Vec3 direct;  // zero for a ray that hit nothing
    Vec3 withWind;
    std::string tag;
    bool isFound = false;
  };

  // `sight` runs from the eye to the scope. Its length matters: the longer it is, the less the wind bends it.
  std::shared_ptr<ShootData> AimedShot(Vec3 sight) const;
  std::shared_ptr<ShootData> ChosenShot(const AIShootData& choice) const;
  // The points of the first target on the way, from a coarser walk.
  int ScoreOf(Vec3 sight) const;

  AimPoints GetShootTarget(Vec3 dir) const;
  std::shared_ptr<ShootData> SimulateCollisions(const AimPoints& points, int steps) const;
  // Adds the hits of one step. True when one of them stops the arrow.
  static bool CheckValidCollision(std::vector<ShootResult>& list_result, Vec3 curr_pos, Vec3 prev_pos, float time,
                                  float delta_time, Vec3 hit_diff_pos);

  Vec3 origin;
  Vec3 wind;
  float arrowSpeed = 0;
  float arrowLength = 0;
  Vec3 headOffset;  // from the nock, in the arrow's own space
};
