#pragma once

#include <cstdint>
#include <limits>

#include "base/Fields.h"

// One target that an arrow scored on.
struct HitInfo {
  int targetId = 0;
  std::int16_t point = 0;

  // A hit is spent once its points are booked, so that it counts once whichever path reaches it first.
  bool IsSpent() const { return point == 0 && targetId == kSpentTarget; }
  void MarkSpent() { *this = {kSpentTarget, 0}; }

  static constexpr int kSpentTarget = std::numeric_limits<int>::min();

  FIELDS(targetId, point);
};
