#pragma once

#include <cstdint>

#include "core/account/SingleHistory.h"
#include "core/messages/RankingRecords.h"
#include "support/game/ScriptedPeer.h"

// The game server's side of the time race and the rankings, on the versus server's link: it keeps the season, the
// player's medals and run, and answers with as many ranking rows as the test asks for.
class RaceServer {
 public:
  static constexpr int kPreset = 1;

  explicit RaceServer(ScriptedPeer& peer);

  int season = 4;
  std::int64_t seasonEnd = 0;  // ticks; 0: a week from the start
  int rivals = 20;             // rows in every ranking besides the player's
  // The player's best time in the time race's ranking, before any run of this test; 0 for none.
  std::int64_t rankedTicks = 0;
  // The next stage's end is answered with this error instead.
  ErrCode endError = ErrCode::ErrorNone;
  // The next start is refused because a new season has begun.
  bool changesSeason = false;

  // The next season begins: medals and run are gone.
  void NewSeason();
  const SingleHistory& History() const { return m_history; }

 private:
  void OnSingleStart(Message& body);
  void OnSingleEnd(Message& body);
  void SendHistory();
  std::vector<RankProperty> Seasons() const;
  std::vector<RankUserItem> Rows(Enum_RankingType type) const;

  ScriptedPeer& m_peer;
  SingleHistory m_history;
  int m_stage = 0;
  std::int64_t m_runStart = 0;
  std::int64_t m_runEnd = 0;
};
