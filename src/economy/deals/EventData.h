#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/RowsFwd.h"

struct UserData;

// One hot deal: a row of Hotdeal_New3, and whether it may be shown now. Its past showings and a snapshot of the
// player's counters live in the preferences, so that "three more classic matches since the last showing" can be told.
class EventData {
 public:
  using Row = RowPtr<TableHeader_Hotdeal_New3>;

  // The points of play where deals are shown.
  enum class ExposureType {
    Entrance_Main = 0,
    Entrance_Main_MiniBanner = 1,
    Entrance = 100,  // any mode's entrance
    Entrance_Classic = 101,
    Entrance_Rush = 102,
    Entrance_Challenge = 103,
    Entrance_TimeRace = 104,
    Entrance_Bingo = 105,
    Result = 200,  // any mode's result
    Result_Classic = 201,
    Result_Rush = 202,
    Result_Challenge = 203,
    Result_TimeRace = 204,
    Result_Bingo = 205,
    After_FreeRoulette = 301,
    After_PrimeumRoulette = 302,
    After_LuxuryRoulette = 303,
    After_CashRoulette = 304,
  };

  // What a condition measures of the player.
  enum class ConditionType {
    None = -1,
    Level = 0,
    PlayCount = 100,
    PlayCount_Classic = 101,
    PlayCount_Rush = 102,
    PlayCount_Challenge = 103,
    PlayCount_TimeRace = 104,
    PlayCount_Bingo = 105,
    Time_InstallPlay = 401,
    Amount_Cash = 501,
    Amount_Coin = 502,
    Amount_Stamina = 503,
    Amount_Heart = 504,
    Entrance_RushVenue = 601,
    Entrance_ChallengeVenue = 602,
    Entrance_TimeRaceVenue = 603,
    SpecificStageLose_Classic = 701,
    SpecificStageLose_Rush = 702,
    SpecificStageLose_Challenge = 703,
    SpecificStageLose_TimeRace = 704,
    SpecificStageLose_Bingo = 705,
    PurchaseUser = 901,
  };

  struct ConditionData {
    ConditionType type = ConditionType::None;
    int min_value = 0;  // both bounds included
    int max_value = 0;

    // None for -1.
    static std::optional<ConditionData> GetData(int condition, int min, int max);
    // The counter that a snapshot keeps; -1 for the types that count from no start.
    int GetSavableStartData(const UserData& user) const;
    bool IsSatisfied(const UserData& user, std::string_view start_data) const;

   private:
    bool CountsSinceSnapshot() const;
    int Measure(const UserData& user) const;
  };

  static std::shared_ptr<EventData> GetData(Row row);
  // A fresh deal asked once for the local user. A deal whose records last one run loses them here.
  static bool IsActivated(Row row, ExposureType type);

  bool IsExecutable(const UserData& user, ExposureType type);
  // After a showing.
  void SavePlayRecord();
  std::string SavePlayCountInfo();
  void LoadPlayCountInfo(std::vector<std::string>& result);
  void UpdatePlayRecord();

  // Empty without a row.
  std::string GetPlayCountKey() const;
  std::string GetPlayCountInitKey() const;

  Row targetTableData;
  std::vector<ConditionData> m_listConditions;
  std::vector<int> m_listEnableDayOfWeek;
  bool m_IsMultiHotDeal = false;  // another deal shares its group
  int m_NewOrder = 100;           // the mini banner's rotation
};
