/*
 * Decides whether an offer may be shown to the player at a given place, and remembers when it was.
 * GetData builds the deal from its table row and must come first, because conditions, weekdays and
 * storage keys come from that row. IsExecutable then runs the tests, and SavePlayRecord notes a
 * showing. Preferences hold two texts per row ID: the dates of past showings, and a dated snapshot
 * of play counts from which the play conditions are measured. CheckDayorSession sets how long both
 * last.
 */
#include "economy/deals/EventData.h"

#include <algorithm>

#include "base/Checked.h"
#include "base/Clock.h"
#include "base/Format.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/PlayHistory.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/tables/StoreRows.h"
#include "lobby/saga/UIObjectChallenge.h"

namespace {

using ConditionType = EventData::ConditionType;
using ExposureType = EventData::ExposureType;
using LocalData::DataType;

constexpr int kEveryDay = -1;
constexpr int kDaysInWeek = 7;
constexpr int kCertain = 1000;  // a probability out of this
constexpr char kSnapshotMark = '@';

// A date as the records keep it.
std::string DateText(DateTime time) { return time.ToString("d"); }
std::string Today() { return DateText(Clock::Now()); }

// Whole days from a recorded date to today; none for a date that does not read back.
std::optional<int> DaysSince(std::string_view date) {
  const std::optional<DateTime> then = DateTime::TryParse(Text::Trim(date));
  if (!then) return std::nullopt;
  // Both sides are cut to midnight, so 23:59 yesterday is 1 day ago. A date in the future gives a
  // negative number.
  return (Clock::Now().Date() - then->Date()).Days();
}

// Adds up all entries of the type; empty pointers in the list are skipped.
int Played(const UserData& user, Enum_PlayHistoryType type) {
  int sum = 0;
  for (const auto& history : user.Histories) {
    if (history && history->Type() == type) sum += history->FirstCount;
  }
  return sum;
}

int SagaPlays() {
  const std::optional<JSONSaga> saga = GlobalData::Instance().GetSagaDataInLocal();
  return saga ? saga->totalplaycount : 0;
}

int LostStage(DataType key) { return LocalData::LoadInt(key, 0); }

int InstallHours() {
  // The stored text is a UTC moment in ticks, not a duration, as the subtraction below shows. The
  // cast drops the fraction: 90 minutes count as 1 hour.
  const auto ticks = Text::TryParse<std::int64_t>(LocalData::LoadString(DataType::TotalPlayTime));
  if (!ticks) return -1;
  return static_cast<int>((Clock::UtcNow() - DateTime(*ticks, DateTimeKind::Utc)).TotalHours());
}

// Result and Entrance in the table stand for the five enumerators that follow them, not for
// themselves: if one were 10, points 11 to 15 would match. Other locations must match exactly.
// Inserting or reordering enumerators there changes which places an offer covers.
bool IsAt(int showLocation, ExposureType type) {
  const int point = static_cast<int>(type);
  const auto within = [point](ExposureType any) {
    const int first = static_cast<int>(any) + 1;
    return point >= first && point <= first + 4;
  };
  if (showLocation == static_cast<int>(ExposureType::Result)) return within(ExposureType::Result);
  if (showLocation == static_cast<int>(ExposureType::Entrance)) return within(ExposureType::Entrance);
  return point == showLocation;
}

}  // namespace

// None marks an unused slot in the row. Other numbers are cast unchecked, and one that Measure
// does not know yields -1.
std::optional<EventData::ConditionData> EventData::ConditionData::GetData(int condition, int min, int max) {
  if (condition == static_cast<int>(ConditionType::None)) return std::nullopt;
  return ConditionData{static_cast<ConditionType>(condition), min, max};
}

// These types are running totals, so they are judged by their growth since the snapshot; the
// others are judged by their present value. A new play count needs an entry here as well as in
// Measure.
bool EventData::ConditionData::CountsSinceSnapshot() const {
  switch (type) {
    case ConditionType::PlayCount:
    case ConditionType::PlayCount_Classic:
    case ConditionType::PlayCount_Rush:
    case ConditionType::PlayCount_Challenge:
    case ConditionType::PlayCount_Bingo: return true;
    default: return false;
  }
}

// Gives the present value for the condition. Where -1 is returned there is no figure, and a
// minimum of 0 or more then fails; a missing player counts as 0 instead.
int EventData::ConditionData::Measure(const UserData& user) const {
  const Player* player = user.playerData.get();
  switch (type) {
    case ConditionType::Level: return player ? player->Level : 0;
    case ConditionType::PlayCount:
      // The total covers three history types plus the saga's own counter, which is not kept in
      // Histories.
      return Played(user, Enum_PlayHistoryType::ScoreCount) + Played(user, Enum_PlayHistoryType::Bingo) +
             Played(user, Enum_PlayHistoryType::Rush) + SagaPlays();
    case ConditionType::PlayCount_Classic: return Played(user, Enum_PlayHistoryType::ScoreCount);
    case ConditionType::PlayCount_Rush: return Played(user, Enum_PlayHistoryType::Rush);
    case ConditionType::PlayCount_Challenge: return SagaPlays();
    case ConditionType::PlayCount_Bingo: return Played(user, Enum_PlayHistoryType::Bingo);
    case ConditionType::PlayCount_TimeRace: Debug::Log("Not Exist Source Data : PlayCount_TimeRace"); return -1;
    case ConditionType::Time_InstallPlay: return InstallHours();
    case ConditionType::Amount_Cash: return player ? Checked::Narrow<int>(player->Cash(), "Cash for an offer") : 0;
    case ConditionType::Amount_Coin: return player ? Checked::Narrow<int>(player->Chip(), "Chips for an offer") : 0;
    case ConditionType::Amount_Stamina: return player ? player->Stamina : 0;
    case ConditionType::Amount_Heart: {
      const std::optional<JSONSaga> saga = GlobalData::Instance().GetSagaDataInLocal();
      return saga ? saga->stamina : -1;
    }
    case ConditionType::Entrance_RushVenue: return GlobalData::Instance().curStageID;
    case ConditionType::Entrance_ChallengeVenue: return Preferences::GetInt(UIObjectChallenge::kChosenStageKey);
    case ConditionType::Entrance_TimeRaceVenue: return Preferences::GetInt("cur_time_attack");
    case ConditionType::SpecificStageLose_Classic: return LostStage(DataType::PrevPlayStageHistory_Classic);
    case ConditionType::SpecificStageLose_Rush: return LostStage(DataType::PrevPlayStageHistory_Rush);
    case ConditionType::SpecificStageLose_Challenge: return LostStage(DataType::PrevPlayStageHistory_Challenge);
    case ConditionType::SpecificStageLose_TimeRace: return LostStage(DataType::PrevPlayStageHistory_TimeRace);
    case ConditionType::SpecificStageLose_Bingo: return LostStage(DataType::PrevPlayStageHistory_Bingo);
    case ConditionType::PurchaseUser: return UserManager::Instance().GetPurchaseAmount();
    default: return -1;
  }
}

// Here -1 means that there is nothing to store, and SavePlayCountInfo leaves the field blank.
int EventData::ConditionData::GetSavableStartData(const UserData& user) const {
  return CountsSinceSnapshot() ? Measure(user) : -1;
}

bool EventData::ConditionData::IsSatisfied(const UserData& user, std::string_view start_data) const {
  int value = Measure(user);
  if (CountsSinceSnapshot()) {
    if (const std::optional<int> start = Text::TryParse<int>(Text::Trim(start_data))) {
      // With a total of 25 and a snapshot of 20 the value is 5. A total below its snapshot counts
      // as 0, and an unreadable start leaves the full total in use.
      value = std::max(0, value - *start);
    }
  }
  // Both limits are inclusive, so 5 passes for 5 to 10.
  return min_value <= value && value <= max_value;
}

// The result is never null: without a row it is an empty deal, which IsExecutable refuses.
std::shared_ptr<EventData> EventData::GetData(Row row) {
  auto deal = std::make_shared<EventData>();
  deal->targetTableData = std::move(row);
  if (!deal->targetTableData) return deal;
  const TableHeader_Hotdeal_New3& data = *deal->targetTableData;

  std::vector<int>& days = deal->m_listEnableDayOfWeek;
  for (const std::string& item : Text::Split(data.DayOfWeek, ',')) {
    const std::optional<int> day = Text::TryParse<int>(Text::Trim(item));
    if (!day) continue;
    // A -1 runs from 0 to 6, any other number just once. Repeats are skipped, so "3,-1" gives
    // 3,0,1,2,4,5,6.
    for (int each = day == kEveryDay ? 0 : *day; each < (day == kEveryDay ? kDaysInWeek : *day + 1); ++each) {
      if (std::ranges::find(days, each) == days.end()) days.push_back(each);
    }
  }

  const std::array conditions{std::array{data.Condition1, data.ConditionValueMin1, data.ConditionValueMax1},
                              std::array{data.Condition2, data.ConditionValueMin2, data.ConditionValueMax2},
                              std::array{data.Condition3, data.ConditionValueMin3, data.ConditionValueMax3}};
  // Unused slots are left out, so positions in the list have no gaps. The snapshot stores its
  // starts by these positions.
  for (const auto& [type, min, max] : conditions) {
    if (auto condition = ConditionData::GetData(type, min, max)) deal->m_listConditions.push_back(*condition);
  }

  // A lifetime of 0 ends with each build of the deal: dates and snapshot are dropped here. This
  // must precede the next test, which then takes a new snapshot.
  if (data.CheckDayorSession == 0) {
    Preferences::DeleteKey(deal->GetPlayCountKey());
    Preferences::DeleteKey(deal->GetPlayCountInitKey());
  }
  // The first build of a deal sets the point from which its plays are counted.
  if (Preferences::GetString(deal->GetPlayCountInitKey()).empty()) deal->SavePlayCountInfo();
  return deal;
}

bool EventData::IsActivated(Row row, ExposureType type) {
  return GetData(std::move(row))->IsExecutable(*UserManager::Instance().LocalUser(), type);
}

bool EventData::IsExecutable(const UserData& user, ExposureType type) {
  if (!targetTableData) return false;
  const TableHeader_Hotdeal_New3& data = *targetTableData;
  if (!IsAt(data.ShowLocation, type)) return false;
  if (!UserManager::Instance().IsPurchasable(data.StoreTableID)) return false;
  // The draw is made anew on each call, so two calls for the same deal can disagree.
  if (Random::Range(0, kCertain + 1) > data.Probability) return false;
  const int today = static_cast<int>(Clock::Now().DayOfWeek());
  if (std::ranges::find(m_listEnableDayOfWeek, today) == m_listEnableDayOfWeek.end()) return false;

  // Expired dates have to go first, or they would count towards the repeat limit.
  UpdatePlayRecord();
  const std::string record = Preferences::GetString(GetPlayCountKey());
  // With CheckRepeat 2, two dates still on record refuse the deal. SavePlayRecord adds no date
  // when CheckRepeat is 0 or less, so an empty record has to pass for such a deal to be shown at
  // all.
  if (!record.empty() && std::ssize(Text::Split(record, ',')) >= data.CheckRepeat) return false;
  if (data.IsDisplay == 0) return false;
  if (m_listConditions.empty()) return true;

  std::vector<std::string> starts;
  // Adds one start for each condition, which makes the index into starts valid below.
  LoadPlayCountInfo(starts);
  const auto holds = [&](size_t i) { return m_listConditions[i].IsSatisfied(user, starts[i]); };
  size_t held = 0;
  for (size_t i = 0; i < m_listConditions.size(); ++i) held += holds(i) ? 1 : 0;
  // With 2 of 3 conditions held, AndOr 0 refuses and any other value accepts. A deal without
  // conditions has returned above, since the second form would refuse it.
  return data.AndOr == 0 ? held == m_listConditions.size() : held > 0;
}

void EventData::SavePlayRecord() {
  if (!targetTableData) return;
  Debug::Log(Format("Execute HotDeal : {0}", targetTableData->ID));
  // Done before the exit below, so play counts start over after a showing even when no date is
  // recorded.
  SavePlayCountInfo();
  if (targetTableData->CheckRepeat <= 0) return;
  UpdatePlayRecord();
  const std::string record = Preferences::GetString(GetPlayCountKey());
  Preferences::SetString(GetPlayCountKey(), record.empty() ? Today() : record + "," + Today());
}

std::string EventData::SavePlayCountInfo() {
  const UserData& user = *UserManager::Instance().LocalUser();
  std::string text = Today() + kSnapshotMark;
  // Commas are written for blank fields too, which keeps each start at its condition's position:
  // if only the second of three counts plays and stands at 20, the part after the mark is ",20,".
  for (size_t i = 0; i < m_listConditions.size(); ++i) {
    const int start = m_listConditions[i].GetSavableStartData(user);
    if (start >= 0) text += std::to_string(start);
    if (i + 1 < m_listConditions.size()) text += ",";
  }
  Preferences::SetString(GetPlayCountInitKey(), text);
  return text;
}

void EventData::LoadPlayCountInfo(std::vector<std::string>& result) {
  std::string text = Preferences::GetString(GetPlayCountInitKey());
  const size_t mark = text.find(kSnapshotMark);
  // A snapshot that does not read back is taken again.
  const std::optional<int> age = mark == std::string::npos ? std::nullopt : DaysSince(text.substr(0, mark));
  const int lifetime = targetTableData ? targetTableData->CheckDayorSession : 0;
  // With a lifetime of 7, a snapshot 7 days old is kept and one 8 days old is taken again. A
  // lifetime of 0 sets no age limit here, as GetData has already dropped the old snapshot.
  if (!age || (lifetime > 0 && *age > lifetime)) text = SavePlayCountInfo();

  // By now the text has its mark, since a text without one was replaced above.
  const std::vector<std::string> items = Text::Split(text.substr(text.find(kSnapshotMark) + 1), ',');
  // Missing fields are filled with blanks, which IsSatisfied treats as no start. Items are
  // appended, so the caller must pass an empty list.
  for (size_t i = 0; i < m_listConditions.size(); ++i) result.push_back(i < items.size() ? items[i] : "");
}

void EventData::UpdatePlayRecord() {
  const std::string record = Preferences::GetString(GetPlayCountKey());
  if (record.empty() || !targetTableData) return;
  const int lifetime = targetTableData->CheckDayorSession;
  std::vector<std::string> kept;
  for (const std::string& date : Text::Split(record, ',')) {
    // A date that does not read back is dropped with the old ones.
    const std::optional<int> age = DaysSince(date);
    // With a lifetime of 7, a date 6 days old stays and one 7 days old goes. A lifetime of 0 keeps
    // each date without looking at its age.
    if (lifetime == 0 || (age && *age < lifetime)) kept.push_back(date);
  }
  // If no date is left this stores an empty text, which the readers take as no record.
  Preferences::SetString(GetPlayCountKey(), Text::Join(kept, ","));
}

std::string EventData::GetPlayCountKey() const {
  // Row 12 keeps its dates under "HD_Rec12" and its snapshot under "Rec12_Start". A change to
  // either pattern would cut players off from what is already stored.
  return targetTableData ? Format("HD_Rec{0}", targetTableData->ID) : std::string();
}

std::string EventData::GetPlayCountInitKey() const {
  return targetTableData ? Format("Rec{0}_Start", targetTableData->ID) : std::string();
}
