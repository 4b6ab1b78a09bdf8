#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/Fields.h"

// One row of a ranking. All times are ticks, 0 for none.
class RankUserItem {
 public:
  void SetDummySessionID(std::int64_t id) { SessionID = id; }
  void SetPeriodNum(int period) { PeriodKey = period; }
  std::int64_t GetStartTimeTicks() const { return m_startTimeTicks; }
  void SetStartTimeTicks(std::int64_t ticks) { m_startTimeTicks = ticks; }
  std::int64_t GetEndTimeTicks() const { return m_endTimeTicks; }
  void SetEndTimeTicks(std::int64_t ticks) { m_endTimeTicks = ticks; }

  std::optional<DateTime> StartTime() const;
  // Nothing closes the run, whose time may then become the best one.
  void SetStartTime(std::optional<DateTime> time);
  std::optional<DateTime> EndTime() const;
  // A run ends once: a second end leaves its time as it is.
  void SetEndTime(std::optional<DateTime> time);

  // The better of this run and the earlier ones.
  std::int64_t GetCallengeClearTicks() const;

  bool operator<(const RankUserItem& other) const { return Chip < other.Chip; }

  std::int64_t SessionID = 0;
  std::string NickName;
  std::int16_t Level = 0;
  std::string Nation;
  int PeriodKey = 0;
  int Chip = 0;  // earned in the period
  std::int16_t LastChallengeLevel = 0;
  int ArcheryPoint = 0;
  int SubGroupID = 0;
  int SubLeagueID = 0;
  std::string FBUserID;
  std::int64_t PreviousClearTick = 0;

 private:
  std::int64_t m_startTimeTicks = 0;
  std::int64_t m_endTimeTicks = 0;
  std::int64_t m_clearTicks = 0;  // of a run that has ended and is not closed yet

 public:
  FIELDS(SessionID, NickName, Level, Nation, PeriodKey, Chip, m_startTimeTicks, m_endTimeTicks, LastChallengeLevel,
         ArcheryPoint, SubGroupID, SubLeagueID, FBUserID, PreviousClearTick);
};
