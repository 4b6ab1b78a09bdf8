#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "core/messages/RankingRecords.h"

// What the server last said about seasons and rankings. It decides when a screen's wish for fresh data becomes a
// request.
class RankingManager : public Singleton<RankingManager> {
 public:
  using Ranking = std::vector<RankUserItem>;

  // Seasons
  const std::vector<RankProperty>& GetRankProperty() const { return m_list_rankProperty; }
  // The first of that type, or null. It lasts until the next answer.
  const RankProperty* GetRankProperty(Enum_RankingType type) const;
  // The number of the current season; 0 while none is known.
  int GetPeriodKeyFromProperty(Enum_RankingType type) const;
  // Whether the season has changed since the caller took its number.
  bool NeedRankProperty(Enum_RankingType type, int periodNumber) const;
  // Asks for the seasons when none is known or one has ended. True when a request went out.
  bool SetRankProperty(bool forceUpdate);
  void SetRankProperty(std::vector<RankProperty> list);

  // Rankings
  // At most once a minute for each type. True when a request went out.
  bool RequestRankRecord(Enum_RankingType type);
  // The best first; null when none has come.
  std::shared_ptr<Ranking> GetRankData(Enum_RankingType type);
  // From 1; -1 when the local player is not listed.
  int GetMyRanking(Enum_RankingType type) const;
  void SetRankData(Enum_RankingType type, Ranking list);
  void SetRankingClear(Enum_RankingType type);
  void SetRankingAllClear() { m_dicRankData.clear(); }

  // The local player's own rows
  // A miss empties them all. Null only for a period that is not the current one.
  std::shared_ptr<RankUserItem> GetMyItem(Enum_RankingType type, int period);
  void SetMyItem() { SetMyItem(Ranking()); }
  void SetMyItem(const Ranking& list);
  void SetMyItem(const RankUserItem& row);
  // The first start and the first end of a time race stay until it is reset.
  void SetMyItemChallengeStart(int64_t startTicks);
  void SetMyItemChallengeEnd(int64_t endTicks);
  void SetMyItemChallengeReset();

 private:
  std::vector<std::shared_ptr<RankUserItem>> MyItems(Enum_RankingType type, int period) const;
  std::vector<std::shared_ptr<RankUserItem>> MyChallengeItems() const;

  std::vector<RankProperty> m_list_rankProperty;
  DateTime rank_property_time;
  std::map<Enum_RankingType, std::shared_ptr<Ranking>> m_dicRankData;
  std::vector<std::pair<Enum_RankingType, std::shared_ptr<RankUserItem>>> m_list_myItem;
  std::map<Enum_RankingType, DateTime> rank_record_time;
};
