/*
 * Answers when a timed reward can be claimed again, and passes on the outcome of a finished or
 * failed video. The rules come from tables and the times of the last claims from server records,
 * in one map for centre rewards and one for video rewards, each keyed by table id. A cooldown is
 * worked out on demand as last claim plus period minus server time, so nothing here ticks.
 * Initialize empties the claim records as well, so they have to be delivered after it.
 */
#include "economy/rewards/PeriodRewardManager.h"

#include <algorithm>
#include <limits>

#include "base/Text.h"
#include "core/Debug.h"
#include "core/DurationText.h"
#include "core/GlobalData.h"
#include "core/messages/ItemRecords.h"
#include "core/tables/ConfigRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "engine/scene/SceneObject.h"
#include "online/account/AccountNetworkFrame.h"

namespace {

using enum PeriodRewardType;

// The longest span there is: a centre reward without a key row never counts as available.
constexpr TimeSpan kNever(std::numeric_limits<int64_t>::max());

// Both range checks rest on the order of the enumerators, so a value added between the bounds
// joins the range.
bool IsCenterReward(PeriodRewardType type) { return FreeChip <= type && type <= FreeChipVideo_GameResult; }
bool IsVideoReward(PeriodRewardType type) { return VideoAd_FreeSpin <= type && type <= VideoAd_FreeBingo; }

bool IsPerStage(PeriodRewardType type) {
  return type == VideoAd_FreeClassic || type == VideoAd_FreeRush || type == VideoAd_FreeBingo;
}

std::optional<int> CenterId(PeriodRewardType type) {
  const auto key = TableManager::GetData<TableHeader_RewardCenterKey>(EnumName(type));
  return key ? std::optional(key->RewardCenterID) : std::nullopt;
}

std::optional<int64_t> TicksOf(const std::map<int, DateTime>& records, int id) {
  return records.contains(id) ? std::optional(records.at(id).Ticks()) : std::nullopt;
}

bool IsFreeSpinOn() {
  const auto row = TableManager::GetData<TableHeader_CommonConfig>("VideoFreeSpinOnOff");
  // A missing row or a value that is not a number counts as off, as does "0".
  return row && Text::TryParse<int>(row->Value1).value_or(0) != 0;
}

void TellRequester(std::string_view message, PeriodRewardType type, const PeriodRewardManager::VideoArg& arg) {
  // The receiver is found by the message's name, and a video without a requester is dropped
  // silently.
  if (arg.first) arg.first->SendMessage(message, PeriodRewardManager::VideoOutcome(type, arg.second));
}

}  // namespace

void PeriodRewardManager::Initialize() {
  // Rows are appended below, so a second call without this would hold each of them twice.
  Clear();
  for (const auto& row : TableManager::GetRows<TableHeader_Reward_NotCurrency>()) {
    // The check comes first because the parsed value is dereferenced without a test; rows with an
    // unknown type name are skipped.
    if (IsCheckableData(row->Type)) m_dicData[*ParseEnum<RewardType>(row->Type)].push_back(row);
  }
}

void PeriodRewardManager::Clear() {
  m_dicData.clear();
  m_periodRewardInfos.clear();
  m_videoRewardInfos.clear();
}

bool PeriodRewardManager::IsCheckableData(std::string_view type) {
  // Max is left out, so a row bearing that name is not taken as a reward.
  return std::ranges::any_of(EnumValues<RewardType>(),
                             [&](RewardType known) { return known != Max && EnumName(known) == type; });
}

bool PeriodRewardManager::IsVideoRewardExist(RewardType type, int arg) const {
  // Per-stage rewards need a row whose Value is the given stage; for the others one row of the
  // type is enough.
  return IsPerStage(type) ? FindVideoRow(type, arg) != nullptr : m_dicData.contains(type);
}

bool PeriodRewardManager::IsAvailable(RewardType type) const {
  return GetCooldownTime(type) <= TimeSpan() && (type != VideoAd_FreeSpin || IsFreeSpinOn());
}

// Not held at zero: a negative span means that the cooldown is over, and the panels' timers depend
// on that. For a claim at 10:00 with a period of one hour, 10:20 gives 40 minutes and 11:05 gives
// minus 5. A type in neither range gives zero, which counts as available.
TimeSpan PeriodRewardManager::GetCooldownTime(RewardType type, int arg) const {
  const DateTime now = GlobalData::Instance().GetServerTime();
  if (IsVideoReward(type) && m_dicData.contains(type)) return VideoCooldownEnd(type, arg) - now;
  if (!IsCenterReward(type)) return {};
  if (const std::optional<int> id = CenterId(type)) return CenterCooldownEnd(*id) - now;
  Debug::Log("GetCooldownTime : Not Exist type : " + EnumName(type));
  return kNever;
}

std::optional<int64_t> PeriodRewardManager::GetLastUpdatedTick(RewardType type, int arg) const {
  if (IsVideoReward(type)) return TicksOf(m_videoRewardInfos, arg);
  if (!IsCenterReward(type)) return std::nullopt;
  if (const std::optional<int> id = CenterId(type)) return TicksOf(m_periodRewardInfos, *id);
  Debug::Log("GetLastUpdatedTick : Not Exist type : " + EnumName(type));
  return std::nullopt;
}

void PeriodRewardManager::UpdateRewardTicks(const Pack_PeriodRewardItem& answer) {
  for (const PeriodRewardItem& item : answer.list) {
    // Ids without a row in the centre table are not stored. Entries that the answer does not
    // mention stay as they were.
    if (!TableManager::GetData<TableHeader_RewardCenter_New>(item.TableID)) continue;
    m_periodRewardInfos[item.TableID] = item.LastUpdatedTime;
  }
}

void PeriodRewardManager::UpdateRewardTick(const VideoAd& record) {
  m_videoRewardInfos[record.tableID] = record.updateDateTime;
}

void PeriodRewardManager::ExecuteVideoRewards(RewardType type, const VideoArg& arg) {
  // For these the requester makes the claim: it gets the type and its own number back, as the
  // ladder popup does in OnVideoComplete.
  if (IsVideoReward(type) || type == SuccessiveVideo) return TellRequester("OnVideoComplete", type, arg);
  // Centre types ordered before Video are not earned by watching, so they are logged and not
  // claimed.
  if (!IsCenterReward(type) || type < Video) return Debug::Log("ExecuteVideoRewards : " + EnumName(type));

  const std::optional<int> id = CenterId(type);
  if (id && TableManager::GetData<TableHeader_RewardCenter_New>(*id)) {
    // Centre rewards are claimed right here, and the answer comes back as a period reward result.
    AccountNetworkFrame::Instance().RequestRecvPeriodReward(*id);
  }
}

void PeriodRewardManager::ExecuteVideoFailed(RewardType type, const VideoArg& arg) {
  Debug::Log("ExecuteVideoFailed : " + EnumName(type));
  if (IsVideoReward(type)) TellRequester("OnVideoFailed", type, arg);
}

RowPtr<TableHeader_Reward_NotCurrency> PeriodRewardManager::FindVideoRow(RewardType type, int arg) const {
  if (!m_dicData.contains(type)) return nullptr;
  const auto& rows = m_dicData.at(type);
  // The first row with this Value wins; no match gives null, which callers have to test.
  const auto row = std::ranges::find(rows, arg, &TableHeader_Reward_NotCurrency::Value);
  return row == rows.end() ? nullptr : *row;
}

DateTime PeriodRewardManager::CenterCooldownEnd(int centerId) const {
  const auto row = TableManager::GetData<TableHeader_RewardCenter_New>(centerId);
  // The earliest date makes the cooldown negative, so a reward with no row, no period or no
  // recorded claim can be taken at once.
  if (!row || row->PeriodTime == "0s" || !m_periodRewardInfos.contains(centerId)) return DateTime::MinValue();
  return m_periodRewardInfos.at(centerId) + StaticUtil::StringToTimeSpan(row->PeriodTime);
}

DateTime PeriodRewardManager::VideoCooldownEnd(RewardType type, int arg) const {
  const auto row = FindVideoRow(type, arg);
  // The argument picks a row by its Value, but claims are recorded under the row's ID. An argument
  // of 7 may match a row with ID 203, and then the record under 203 counts.
  if (!row || !m_videoRewardInfos.contains(row->ID)) return DateTime::MinValue();
  return m_videoRewardInfos.at(row->ID) + StaticUtil::StringToTimeSpan(row->PeriodTime);
}
