/*
 * Times a run from its start and end ticks and keeps the shortest closed run in PreviousClearTick,
 * with 0 standing for no time yet.
 */
#include "core/account/RankUserItem.h"

#include <algorithm>

namespace {

std::optional<DateTime> TimeOf(std::int64_t ticks) {
  if (ticks <= 0) return std::nullopt;
  return DateTime(ticks);
}

}  // namespace

std::optional<DateTime> RankUserItem::StartTime() const { return TimeOf(m_startTimeTicks); }

void RankUserItem::SetStartTime(std::optional<DateTime> time) {
  if (time) {
    m_startTimeTicks = time->Ticks();
    return;
  }
  // Must come before the reset below, which wipes the run's time. The end ticks stay until
  // SetEndTime gets an empty time.
  if (m_clearTicks > 0 && (PreviousClearTick == 0 || m_clearTicks < PreviousClearTick)) {
    PreviousClearTick = m_clearTicks;
  }
  m_clearTicks = 0;
  m_startTimeTicks = 0;
}

std::optional<DateTime> RankUserItem::EndTime() const { return TimeOf(m_endTimeTicks); }

void RankUserItem::SetEndTime(std::optional<DateTime> time) {
  if (!time) {
    m_endTimeTicks = 0;
    return;
  }
  if (m_endTimeTicks == 0) m_endTimeTicks = time->Ticks();
  m_clearTicks = m_endTimeTicks - m_startTimeTicks;
}

std::int64_t RankUserItem::GetCallengeClearTicks() const {
  const std::int64_t run = m_endTimeTicks - m_startTimeTicks;
  // With a best of 500, a run from 700 to 1000 gives 300; an unfinished run is negative and yields
  // 500.
  if (PreviousClearTick <= 0) return m_startTimeTicks == 0 || m_endTimeTicks == 0 ? 0 : run;
  return run <= 0 ? PreviousClearTick : std::min(PreviousClearTick, run);
}
