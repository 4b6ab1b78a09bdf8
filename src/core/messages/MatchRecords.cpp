/*
 * Adds up the points of one arrow's hits and narrows the total to a byte.
 */
#include "core/messages/MatchRecords.h"

std::uint8_t HitSync::SumPoints() const {
  // An int holds the running total, so only the final cast wraps: 200 + 100 gives 44. An empty
  // list gives 0, and spent hits add nothing.
  int sum = 0;
  for (const HitInfo& hit : shotedList) sum += hit.point;
  return static_cast<std::uint8_t>(sum);
}
