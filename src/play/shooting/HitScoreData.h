#pragma once

#include <memory>
#include <utility>

#include "base/Math.h"
#include "base/Ref.h"

class ArrowObject;
class Player;
struct HitInfo;

// The points of a hit are known. A miss has no arrow and no info, and the score index -1.
struct HitScoreData {
  static HitScoreData GetData(std::shared_ptr<Player> player, std::shared_ptr<HitInfo> hit_info, int score_index,
                              Vec3 pos, Ref<ArrowObject> arrow_obj, bool is_delayed) {
    return {std::move(player), arrow_obj, pos, score_index, std::move(hit_info), is_delayed};
  }

  std::shared_ptr<Player> shooter;
  Ref<ArrowObject> arrow;
  Vec3 hitWorldPos;
  int scoreIndex = 0;
  std::shared_ptr<HitInfo> info;  // marked as spent once the event has been raised
  bool isDelayed = false;         // the hit is being reached at this moment, so its popup waits
};
