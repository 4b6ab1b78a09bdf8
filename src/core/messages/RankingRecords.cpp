/*
 * Works out how long a ranked run took from its start and end ticks.
 */
#include "core/messages/RankingRecords.h"

int RankRecord::ClearSec() const {
  // Without this test an unfinished run, whose end is 0, would give a negative time.
  if (i64EndTimeTicks <= 0) return 0;
  // The division drops the fraction, so 90.9 seconds give 90.
  return static_cast<int>((i64EndTimeTicks - i64StartTimeTicks) / TimeSpan::kTicksPerSecond);
}
