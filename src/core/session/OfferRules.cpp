// GlobalData's rules for offers, roulette prices and the showing of rewards.
#include <algorithm>

#include "base/Clock.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/UserManager.h"
#include "core/ports/ABTestPort.h"
#include "core/ports/RewardPopupPort.h"
#include "core/tables/AllRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Localization.h"

namespace {

constexpr int kDaysInWeek = 7;
// Differs from the weekdays 0 to 6 and from the -1 and 7 that GetCurrentDayOfWeek may return, so
// it can only mean that no entry matched.
constexpr int kNoDay = -2;

// Groups other than 1 and 2, including the 0 of an unplugged port, use the plain key.
const char* FirstPurchaseDelayKey() {
  switch (PerRun<ABTestPort>().GetFirstPurchaseTestGroup()) {
    case 1: return "FirstPurchaseExposureTime_TestA";
    case 2: return "FirstPurchaseExposureTime_TestB";
    default: return "FirstPurchaseExposureTime";
  }
}

// Counts clock time since the stored moment, not time played, in whole hours. A missing,
// unreadable or negative entry counts as 0 hours.
std::int64_t HoursSinceFirstStart() {
  const auto ticks = Text::TryParse<std::int64_t>(LocalData::LoadString(LocalData::DataType::TotalPlayTime));
  return ticks && *ticks >= 0 ? (Clock::UtcNow().Ticks() - *ticks) / TimeSpan::kTicksPerHour : 0;
}

// The first row of the type wins; null when there is none, which callers must test.
RowPtr<TableHeader_Roulette_New> FindRoulette(Enum_RouletteType type) {
  const auto rows = TableManager::GetRows<TableHeader_Roulette_New>();
  const auto found = std::ranges::find(rows, type, &TableHeader_Roulette_New::RouletteType);
  return found == rows.end() ? nullptr : *found;
}

bool IsRouletteTicket(int itemId) {
  const auto item = TableManager::GetData<TableHeader_ItemBase>(itemId);
  return item && item->ItemType == Enum_ItemType::Roulette;
}

// Keeps order and duplicates but drops entries that are no numbers: "1,x,3" gives 1 and 3.
std::vector<int> ParseDays(std::string_view list) {
  std::vector<int> days;
  for (const std::string& entry : Text::Split(list, ',')) {
    if (const auto day = Text::TryParse<int>(entry)) days.push_back(*day);
  }
  return days;
}

}  // namespace

RowPtr<TableHeader_Store_New4> GlobalData::GetPurchaseStoreData() const {
  // An empty row stands in while none is set, so callers can read its fields without a null test.
  return purchase_store_data ? purchase_store_data : std::make_shared<const TableHeader_Store_New4>();
}

bool GlobalData::IsAvailableFirstPurchaseUI() const {
  Debug::Log(Format("IsAvailableFirstPurchaseUI : HaveFristPurchaseReward {0}", HaveFristPurchaseReward));
  // Tested before the purchase amount, which would otherwise hide the UI from a player who has
  // paid.
  if (HaveFristPurchaseReward) return true;

  const int purchased = UserManager::Instance().GetPurchaseAmount();
  Debug::Log(Format("IsAvailableFirstPurchaseUI : UserManager.Instance.GetPurchaseAmount {0}", purchased));
  if (purchased > 0) return false;

  const std::int64_t hours = HoursSinceFirstStart();
  const int threshold = GetConfigValue(FirstPurchaseDelayKey());
  Debug::Log(Format("IsAvailableFirstPurchaseUI : {0} >= {1}", hours, threshold));
  // With a threshold of 24, a player at 23 hours 59 minutes counts as 23 and does not see it yet.
  return hours >= threshold;
}

bool GlobalData::HaveRouletteTicket(Enum_RouletteType type) const {
  const auto roulette = FindRoulette(type);
  // A NeedItemID of 0 means that the roulette takes no ticket, so the player's items are not
  // looked up.
  return roulette && roulette->NeedItemID != 0 && UserManager::LocalPlayer()->GetCount(roulette->NeedItemID) > 0;
}

std::string GlobalData::GetRoulettePrice(Enum_RouletteType type) const {
  if (HaveRouletteTicket(type)) return Localization::Get("Roulette_FreeChance");

  const auto roulette = FindRoulette(type);
  const auto product = roulette ? TableManager::GetData<TableHeader_Store_New4>(roulette->StoreTableID) : nullptr;
  if (!product) return "-";
  // Store purchases leave here with their own price text, before the Cash and Chip columns are
  // looked at.
  if (StaticUtil::IsIAP(product->ID)) return TableManager::GetIAPValue(product);
  // Cash goes before Chip: 30 and 5000 show "30". The text does not say which of the two it is.
  const int price = product->Cash > 0 ? product->Cash : product->Chip;
  return price > 0 ? Format("{0:#,0}", price) : "-";
}

void GlobalData::ShowPopupGainedItemStatus(const std::map<CommonDefines::EPlayerStat, int>& stats,
                                           const std::map<int, int>& items, const std::vector<PaybackInfo>& paybacks,
                                           Delegate<void()> rouletteCallback) {
  const RewardPopupPort& popups = PerRun<RewardPopupPort>();
  // Counts entries, not amounts: one item given five times is a single entry, while one item and
  // one stat make a list. The branches after ShowList rely on exactly one entry, which makes
  // front() and begin() valid.
  const size_t count = stats.size() + items.size() + paybacks.size();
  if (count == 0) {
    popups.ShowMessage({}, Localization::Get("MessageBox_Completed"), {});
  } else if (count > 1) {
    popups.ShowList(paybacks, items, stats);
  } else if (!paybacks.empty()) {
    popups.ShowPayback(paybacks.front());
  } else if (!stats.empty()) {
    popups.ShowStat(Localization::Get("Congratulations!"), stats.begin()->first, stats.begin()->second);
  } else if (rouletteCallback && IsRouletteTicket(items.begin()->first)) {
    // Needs both a callback and a ticket; without the callback a ticket is shown like any other
    // item.
    popups.ShowMessage(Localization::Get("GiftBox_RestoreRoulette_Title"),
                       Localization::Get("GiftBox_RestoreRoulette_Info"), std::move(rouletteCallback));
  } else {
    popups.ShowItem(Localization::Get("Congratulations!"), items.begin()->first, items.begin()->second);
  }
}

bool GlobalData::IsHaveDayOfWeek(int day, std::string_view days) {
  // Matches the exact number only: a -1 or 7 in the list does not stand for every day here, as it
  // does in GetCurrentDayOfWeek.
  return std::ranges::count(ParseDays(days), day) > 0;
}

// Listed days count across gaps, and a Sunday stands alone.
int GlobalData::GetContinuousDay(int dayOfWeek, std::string_view days) {
  if (dayOfWeek == 0) return 1;
  int count = 1;
  // The starting day counts even if unlisted, and the six days after it wrap past the weekend:
  // from 5 with "1,5,6", days 6 and 1 match, giving 3.
  for (int ahead = 1; ahead < kDaysInWeek; ++ahead) {
    if (IsHaveDayOfWeek((dayOfWeek + ahead) % kDaysInWeek, days)) ++count;
  }
  return count;
}

int GlobalData::GetCurrentDayOfWeek(std::string_view days) {
  const int today = static_cast<int>(Clock::Now().DayOfWeek());
  for (const int day : ParseDays(days)) {
    // The first fitting entry in list order wins, and -1 and 7 fit any day: on day 3, "3,-1" gives
    // 3 but "-1,3" gives -1. Sunday is 0, so 7 does not mean Sunday.
    if (day == -1 || day == kDaysInWeek || day == today) return day;
  }
  return kNoDay;
}
