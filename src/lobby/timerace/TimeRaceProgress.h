#pragma once

#include <array>
#include <vector>

#include "base/Ref.h"

class SceneObject;
class Sprite;

// Where the player stands on the five legs of a season's map: which legs are walked, and how far along the flag is.
struct TimeRaceProgress {
  static constexpr int kLegs = 5;

  // `current` is the stage to play next, from 1; `stages` the length of the season.
  static TimeRaceProgress Of(int stages, int current);

  // Fills the legs and puts the flag between its points, in world or in local positions.
  void Draw(const std::vector<Ref<Sprite>>& legs, const std::vector<Ref<SceneObject>>& points, SceneObject& flag,
            bool isWorld) const;

  bool isBeyond = false;  // past the last stage: the legs stay empty and the flag where it stood
  std::array<float, kLegs> fills{};
  int leg = 0;      // the flag stands on this leg
  float along = 0;  // from its start (0) to its end (1)
};
