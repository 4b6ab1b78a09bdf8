/*
 * Holds the latest seasons, rankings and own rows in memory and throttles the requests for new
 * ones. The two SetRankProperty overloads are the two halves of one exchange: the one with a flag
 * may send a request, the one with a list stores the answer. Seasons have to come first, because a
 * ranking request needs the season's number and the own rows are filed under it. Rankings are
 * sorted when they are read, not when they are stored.
 */
#include "social/ranking/RankingManager.h"

#include <algorithm>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/TableManager.h"
#include "online/account/AccountNetworkFrame.h"

namespace {

// Hours, minutes, seconds. The comparison below uses <=, so a call exactly one minute after the
// last attempt is still refused.
constexpr TimeSpan kRequestInterval(0, 1, 0);

DateTime ServerTime() { return GlobalData::Instance().GetServerTime(); }

// An end of 0 counts as no end; without that test such a season would make every refresh due.
bool HasEnded(const RankProperty& season) {
  return season.endDateTicks > 0 && season.endDateTicks < ServerTime().Ticks();
}

// Fastest first, and those who never finished last.
std::pair<bool, int64_t> RaceOrder(const RankUserItem& row) {
  const int64_t ticks = row.GetCallengeClearTicks();
  // false sorts before true, so clear times of 900, 0 and 700 come out as 700, 900, 0.
  return {ticks == 0, ticks};
}

}  // namespace

const RankProperty* RankingManager::GetRankProperty(Enum_RankingType type) const {
  const auto season = std::ranges::find(m_list_rankProperty, type, &RankProperty::rankType);
  return season == m_list_rankProperty.end() ? nullptr : &*season;
}

int RankingManager::GetPeriodKeyFromProperty(Enum_RankingType type) const {
  // Takes the highest number, whereas GetRankProperty takes the first entry: with seasons 7 and 8
  // of one type, in that order, this gives 8 and the other gives season 7.
  int period = 0;
  for (const RankProperty& season : m_list_rankProperty) {
    if (season.rankType == type) period = std::max(period, season.periodNumber);
  }
  return period;
}

bool RankingManager::NeedRankProperty(Enum_RankingType type, int periodNumber) const {
  const RankProperty* season = GetRankProperty(type);
  // An unknown season is not a changed one, so the answer is false until seasons have arrived.
  return season && season->periodNumber != periodNumber;
}

bool RankingManager::SetRankProperty(bool forceUpdate) {
  // The time is unset until the first answer is stored. An empty answer sets it too, and with no
  // season left to end, only forceUpdate asks again.
  const bool isDue =
      forceUpdate || rank_property_time == DateTime() || std::ranges::any_of(m_list_rankProperty, HasEnded);
  return isDue && AccountNetworkFrame::Instance().RequestRankProperties();
}

void RankingManager::SetRankProperty(std::vector<RankProperty> list) {
  m_list_rankProperty = std::move(list);
  rank_property_time = ServerTime();
}

bool RankingManager::RequestRankRecord(Enum_RankingType type) {
  DateTime& lastAttempt = rank_record_time[type];
  if (ServerTime() - lastAttempt <= kRequestInterval) return false;
  // Stamped before the season is looked up, so an attempt without a known season uses up the
  // minute as well.
  lastAttempt = ServerTime();

  const RankProperty* season = GetRankProperty(type);
  if (!season) return false;
  AccountNetworkFrame::Instance().RequestPeriodRankRecord(type, season->periodNumber);
  return true;
}

std::shared_ptr<RankingManager::Ranking> RankingManager::GetRankData(Enum_RankingType type) {
  if (!m_dicRankData.contains(type)) return nullptr;
  const std::shared_ptr<Ranking>& ranking = m_dicRankData.at(type);
  if (type == Enum_RankingType::Challenge) {
    // Sorts the stored list itself, which all holders of the pointer share. Being stable, it keeps
    // equal rows in the order received; archery points are not sorted at all.
    std::ranges::stable_sort(*ranking, {}, RaceOrder);
  } else if (type != Enum_RankingType::ArcheryPoint) {
    std::ranges::stable_sort(*ranking, std::greater(), &RankUserItem::Chip);
  }
  return ranking;
}

// The place is the position in the list as it stands now. GetRankData does the sorting, so call it
// first after new data has been set.
int RankingManager::GetMyRanking(Enum_RankingType type) const {
  if (!m_dicRankData.contains(type)) return -1;
  const Ranking& ranking = *m_dicRankData.at(type);
  const auto mine = std::ranges::find(ranking, UserManager::LocalPlayer()->SessionID, &RankUserItem::SessionID);
  return mine == ranking.end() ? -1 : static_cast<int>(mine - ranking.begin()) + 1;
}

void RankingManager::SetRankData(Enum_RankingType type, Ranking list) {
  m_dicRankData[type] = std::make_shared<Ranking>(std::move(list));
}

void RankingManager::SetRankingClear(Enum_RankingType type) {
  // Empties the shared list in place, so holders see it empty, and GetRankData then returns an
  // empty list rather than null.
  if (m_dicRankData.contains(type)) m_dicRankData.at(type)->clear();
}

std::shared_ptr<RankUserItem> RankingManager::GetMyItem(Enum_RankingType type, int period) {
  // The rebuild gives each type a blank row under its current season, so the second lookup can
  // only miss for another period.
  if (MyItems(type, period).empty()) SetMyItem();
  const auto rows = MyItems(type, period);
  return rows.empty() ? nullptr : rows.front();
}

void RankingManager::SetMyItem(const Ranking& list) {
  m_list_myItem.clear();
  for (const Enum_RankingType type : EnumValues<Enum_RankingType>()) {
    if (type == Enum_RankingType::Max) continue;
    RankUserItem mine;
    // Set before the loop because it is the key to match. The last matching row wins; without a
    // match the blank row keeps this number.
    mine.PeriodKey = GetPeriodKeyFromProperty(type);
    // The season's number alone tells the types apart.
    for (const RankUserItem& row : list) {
      if (row.PeriodKey == mine.PeriodKey) mine = row;
    }
    m_list_myItem.emplace_back(type, std::make_shared<RankUserItem>(mine));
  }
}

void RankingManager::SetMyItem(const RankUserItem& row) {
  auto mine = std::make_shared<RankUserItem>(row);
  const Enum_RankingType type = TableManager::GetRankingType(row.SubLeagueID);
  const int period = GetPeriodKeyFromProperty(type);
  // The copy above is made first, so `row` may refer to the very item that is erased here.
  std::erase_if(m_list_myItem,
                [&](const auto& held) { return held.first == type && held.second->PeriodKey == period; });
  m_list_myItem.emplace_back(type, std::move(mine));
}

void RankingManager::SetMyItemChallengeStart(int64_t startTicks) {
  // MyItems hands out the stored pointers, so these changes reach whoever already holds the row.
  for (const auto& row : MyChallengeItems()) {
    if (row->GetStartTimeTicks() == 0) row->SetStartTimeTicks(startTicks);
  }
}

void RankingManager::SetMyItemChallengeEnd(int64_t endTicks) {
  for (const auto& row : MyChallengeItems()) {
    if (row->GetEndTimeTicks() == 0) row->SetEndTimeTicks(endTicks);
  }
}

void RankingManager::SetMyItemChallengeReset() {
  for (const auto& row : MyChallengeItems()) {
    row->SetStartTimeTicks(0);
    row->SetEndTimeTicks(0);
  }
}

std::vector<std::shared_ptr<RankUserItem>> RankingManager::MyItems(Enum_RankingType type, int period) const {
  std::vector<std::shared_ptr<RankUserItem>> rows;
  for (const auto& [heldType, row] : m_list_myItem) {
    if (heldType == type && row->PeriodKey == period) rows.push_back(row);
  }
  return rows;
}

std::vector<std::shared_ptr<RankUserItem>> RankingManager::MyChallengeItems() const {
  return MyItems(Enum_RankingType::Challenge, GetPeriodKeyFromProperty(Enum_RankingType::Challenge));
}
