/*
 * Gives the time-race panels one way to read the current season from the user data, the tables and
 * the ranking manager. Nothing is cached here: each call looks its source up again. MyItem builds
 * on Latest, so both refer to the same period.
 */
#include "lobby/timerace/TimeRaceSeason.h"

#include <algorithm>

#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "online/account/AccountNetworkFrame.h"
#include "social/ranking/RankingManager.h"

namespace TimeRaceSeason {

const SingleHistory* History() {
  const auto& histories = UserManager::Instance().LocalUser()->SingleHistories;
  const auto found = std::ranges::find_if(
      histories, [](const auto& history) { return history && history->Type() == Enum_SinglePlayType::Challenge; });
  // Borrowed from the user's data, so callers must not delete it; null when no Challenge history
  // exists.
  return found != histories.end() ? found->get() : nullptr;
}

const RankProperty* Latest() {
  const RankProperty* latest = nullptr;
  for (const RankProperty& property : RankingManager::Instance().GetRankProperty()) {
    if (property.rankType != Enum_RankingType::Challenge) continue;
    // Periods 7, 9 and 8 give 9 whatever their order; null is returned when there is no Challenge
    // entry.
    if (!latest || property.periodNumber > latest->periodNumber) latest = &property;
  }
  return latest;
}

std::vector<RowPtr<TableHeader_ChallengeData>> Stages() {
  std::vector<RowPtr<TableHeader_ChallengeData>> stages;
  for (const std::string& id : AccountNetworkFrame::Instance().challenge_preset) {
    // Ids that do not parse or have no row are dropped, so the result can be shorter than the
    // preset while keeping its order.
    const std::optional<int> number = Text::TryParse<int>(Text::Trim(id));
    if (auto row = number ? TableManager::GetData<TableHeader_ChallengeData>(*number) : nullptr) {
      stages.push_back(std::move(row));
    }
  }
  return stages;
}

std::shared_ptr<RankUserItem> MyItem() {
  const RankProperty* latest = Latest();
  if (!latest) return nullptr;
  return RankingManager::Instance().GetMyItem(Enum_RankingType::Challenge, latest->periodNumber);
}

std::int64_t ServerNow() { return GlobalData::Instance().GetServerTime().Ticks(); }
std::string RecordTime(std::int64_t ticks) { return GlobalData::GetChallengeRecordTime(TimeSpan(ticks)); }

}  // namespace TimeRaceSeason
