#pragma once

#include "base/Clock.h"
#include "core/GlobalData.h"
#include "core/account/PlayHistory.h"
#include "core/account/UserData.h"
#include "core/tables/StoreRows.h"
#include "economy/ShopDriver.h"
#include "economy/deals/EventData.h"
#include "economy/deals/EventScheduleManager.h"
#include "economy/schedule/ExposureRule.h"

// Signed in with a purse, on a Monday morning in a town on UTC, with deals of the test's own making.
class DealDriver : public ShopDriver {
 protected:
  using ExposureType = EventData::ExposureType;
  using DealPtr = std::shared_ptr<EventData>;

  static constexpr int kWindPack = 6001;  // 5 wind breaks for 150 chips
  static constexpr int kChipPack = 6002;  // 9,000 chips for 30 cash
  static constexpr int kCashPack = 6003;  // 60 cash for real money
  static constexpr int kHearts = 3001;    // hearts for 900 chips

  DealDriver() {
    Clock::SetUtcOffset({});
    Clock::SetVirtual(Monday(10));
    server.SetPurse(1000, 50);
    SignInToShop();
    GlobalData::Instance().game_mode = CommonDefines::GameMode::Saga;
    TestTables::Set(std::initializer_list<TableHeader_Hotdeal_New3>{});
    TestTables::Set(std::initializer_list<TableHeader_HotdealEventSchedule>{});
    ExposureRule::Instance().Clear();
  }

  // The 4th of January 2027, at that hour.
  static DateTime Monday(int hour) { return DateTime(2027, 1, 4).AddHours(hour).WithKind(DateTimeKind::Utc); }

  // Shown at every ask at its place, counted never, on no condition.
  static TableHeader_Hotdeal_New3 Row(int id, ExposureType location, int store = kWindPack) {
    TableHeader_Hotdeal_New3 row;
    row.ID = id;
    row.IsDisplay = 1;
    row.HotdealType = static_cast<int>(EventScheduleManager::EventPlayType::BuyDirectly);
    row.StoreTableID = store;
    row.Condition1 = row.Condition2 = row.Condition3 = -1;
    row.Probability = 1000;
    row.DayOfWeek = "-1";
    row.CheckDayorSession = 1;
    row.Order = 1;
    row.ShowLocation = static_cast<int>(location);
    row.HotdealGroupID = id;
    row.ImgID = "Deal.png";
    return row;
  }

  static DealPtr Make(const TableHeader_Hotdeal_New3& row) {
    TestTables::Put(row);
    return EventData::GetData(TableManager::GetData<TableHeader_Hotdeal_New3>(row.ID));
  }
  static void Schedule(int id, int deal, const std::string& rule) {
    TestTables::Put(TableHeader_HotdealEventSchedule{.ID = id, .HotdealTableID = deal, .ExposureRule = rule});
  }

  static bool Ask(EventData& deal, ExposureType type) {
    return deal.IsExecutable(*UserManager::Instance().LocalUser(), type);
  }
  static void SetPlayed(Enum_PlayHistoryType type, int count) {
    auto& histories = UserManager::Instance().LocalUser()->Histories;
    std::erase_if(histories, [type](const auto& history) { return history->Type() == type; });
    auto history = std::make_shared<PlayHistory>();
    history->_type = static_cast<std::uint8_t>(type);
    history->FirstCount = count;
    histories.push_back(history);
  }
  static EventScheduleManager& Scheduler() { return EventScheduleManager::Instance(); }
};
