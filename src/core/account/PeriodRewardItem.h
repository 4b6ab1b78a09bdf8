#pragma once

#include "base/DateTime.h"
#include "base/Fields.h"

// When a periodic reward was last claimed.
struct PeriodRewardItem {
  int TableID = 0;  // a RewardCenter_New row
  DateTime LastUpdatedTime{};

  void SetLastUpdatedTime(DateTime time) { LastUpdatedTime = time; }

  FIELDS(TableID, LastUpdatedTime);
};
