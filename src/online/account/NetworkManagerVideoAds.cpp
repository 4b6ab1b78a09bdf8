// NetworkManager's ladder of rewarded video ads: six steps a day, starting anew at 21:00 local time.
#include "base/Clock.h"
#include "base/Preferences.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/analytics/LogManager.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "online/account/AccountScreens.h"
#include "online/account/NetworkManager.h"
#include "services/ads/AdsManager.h"

namespace {

// The ladder ends here whatever the table holds: RewardOf gives null for step 7 even if a row
// exists for it.
constexpr int kLastStep = 6;
constexpr int kResetHour = 21;
constexpr char kResetTimeKey[] = "ResetTime";

// Date() drops the time of day, so 08:15 and 23:40 on the 5th both give 21:00 on the 5th.
DateTime ResetOn(DateTime day) { return day.Date().AddHours(kResetHour); }
// At 20:00 this is 21:00 today, at exactly 21:00 it is still today's, and at 21:30 it is
// tomorrow's.
DateTime NextReset(DateTime now) { return ResetOn(now) >= now ? ResetOn(now) : ResetOn(now.AddDays(1)); }

DateTime StoreReset(DateTime reset, std::string_view verb) {
  Preferences::SetString(kResetTimeKey, std::to_string(reset.ToFileTime()));
  Debug::Log(Format("{0} ResetTime : {1}", verb, reset.ToString()));
  return reset;
}

// The range is checked before the conversion, since the number comes from stored text or a caller;
// a negative or too large one gives none.
std::optional<DateTime> ReadFileTime(std::optional<std::int64_t> fileTime) {
  if (!fileTime || *fileTime < 0 || *fileTime > DateTime::MaxValue().ToFileTimeUtc()) return std::nullopt;
  return DateTime::FromFileTimeUtc(*fileTime);
}

RowPtr<TableHeader_Reward> RewardOf(int step) {
  const auto row = TableManager::GetData<TableHeader_ProgressiveVideoAds>(step);
  return row && step <= kLastStep ? TableManager::GetData<TableHeader_Reward>(row->RewardID) : nullptr;
}

}  // namespace

void NetworkManager::RequestRewardProgressiveVideoAD(int sequenceId) {
  _req_sequence_id = sequenceId;
  _start_time = Clock::UtcNow();
  if (sequenceId > 1) LogManager::SendLog(LogManager::eEventType::AdsReview, sequenceId);
  AdsManager::Instance().Show(AdsManager::kProgressiveReward, {this, &NetworkManager::OnAdClosed});
}

void NetworkManager::OnAdClosed(bool isReward) {
  if (isReward) ExecuteAd();
}

void NetworkManager::ExecuteAd() {
  // Expiry is settled before the steps are compared. Otherwise a count of 6 left from the old day
  // would turn away step 1 of the new one.
  if (IsAdSequenceExpired()) {
    RestartAdSequence();
    _start_time = Clock::UtcNow();  // so that a second report of the same ad finds the new day under way
  }
  // A second report of a paid step ends here: with step 3 recorded and step 3 requested, nothing
  // is granted.
  if (_sequence_id >= _req_sequence_id) return;

  const Pack_NotifyProgressiveVideoADInfo progress{_req_sequence_id, GetNextDate()};
  const auto reward = RewardOf(_req_sequence_id);
  if (!reward) return;

  // After a write that got no answer nothing is taken back: it may have been recorded.
  const Purse before = Purse::OfLocalPlayer();
  if (!Grant({reward->Chip, reward->Cash})) return IsLastWriteUnanswered() ? void() : TakeBack(before);
  if (!RecordAdStep() && !IsLastWriteUnanswered()) return TakeBack(before);
  AccountScreens::OnNotifyProgressiveVideoADInfo(progress);
  AccountScreens::OnRewardProgressiveVideoADResult({ErrCode::ErrorNone});
}

bool NetworkManager::RecordAdStep() {
  const auto next = TableManager::GetData<TableHeader_ProgressiveVideoAds>(_req_sequence_id + 1);
  // The wait belongs to the next step's row: after step 2, a Cooltime of 300 in row 3 opens step 3
  // five minutes from now. With no next row, the daily reset is the opening time.
  const DateTime nextOpens = next ? Clock::UtcNow().AddSeconds(next->Cooltime) : GetNextDate();
  const bool isRecorded = WriteAdSeqCount(_req_sequence_id, nextOpens);
  // The reward of a step that may have been recorded is kept, so the step is not paid twice.
  if (isRecorded || IsLastWriteUnanswered()) UpdateAdInfo(_req_sequence_id, nextOpens.ToFileTime());
  return isRecorded;
}

bool NetworkManager::IsAdSequenceExpired() const {
  const DateTime now = Clock::UtcNow();
  // Either sign is enough: the UTC day number differs from that of the ad's start, or the reset
  // time in GlobalData has come.
  return _start_time.Day() != now.Day() || GlobalData::Instance().SequenceResetTime().ToUniversalTime() <= now;
}

void NetworkManager::RestartAdSequence() {
  // This goes through GetNextDate, which can itself change _sequence_id, so both fields are set
  // after it. The ad just watched then counts as step 1.
  NotifyRefreshProgressiveVideoAdInfo();
  _sequence_id = 0;
  _req_sequence_id = 1;
}

void NetworkManager::NotifyRefreshProgressiveVideoAdInfo() {
  AccountScreens::OnNotifyProgressiveVideoADInfo({0, GetNextDate()});
}

// Records the requested step without a reward and puts the next opening off to the daily reset. If
// the write fails, the local state stays as it was.
void NetworkManager::ResetTimeForce() {
  if (IsAdSequenceExpired()) RestartAdSequence();
  const DateTime reset = GetNextDate();
  if (WriteAdSeqCount(_req_sequence_id, reset)) UpdateAdInfo(_req_sequence_id, reset.ToFileTime());
}

// More than a getter: once the stored reset has passed, it stores the next one and writes a count
// of zero. The result is local time.
DateTime NetworkManager::GetNextDate() {
  const DateTime now = Clock::Now();
  const std::string text = Preferences::GetString(kResetTimeKey);
  if (text.empty()) return StoreReset(NextReset(now), "get");

  const std::optional<DateTime> stored = ReadFileTime(Text::TryParse<std::int64_t>(text));
  // Text that is no valid file time gives 21:00 tomorrow, even in the morning, and leaves the
  // count alone.
  if (!stored) return StoreReset(ResetOn(now.AddDays(1)), "set");
  if (stored->ToLocalTime() >= now) return stored->ToLocalTime();

  const DateTime reset = StoreReset(NextReset(now), "set");
  GlobalData::Instance().SetProgressiveVideoADInfo({_req_sequence_id, reset});
  is_reward_reset = true;
  // UpdateAdInfo calls GetNextDate again. That inner call returns early because the new reset was
  // stored above; storing it later would make the two call each other endlessly.
  if (WriteAdSeqCount(0, now)) UpdateAdInfo(0, now.ToFileTime());
  return reset;
}

void NetworkManager::UpdateAdInfo(int adSeqCount, std::int64_t lastAdFileTime) {
  _sequence_id = adSeqCount;
  const DateTime reset = GetNextDate();  // which may start a new day, so _sequence_id is read after it
  GlobalData::Instance().SetProgressiveVideoADInfo({_sequence_id, reset});
  // A file time out of range is kept as a default DateTime.
  GlobalData::Instance().SetLastAdTime(ReadFileTime(lastAdFileTime).value_or(DateTime()));
}
