/*
 * Schedules reminders on the device when the app pauses and cancels them when it resumes. Each
 * round begins by cancelling everything, so reminders from an earlier pause do not pile up. A
 * round holds one for the reset of the free coins, one for the next video if there is a reward for
 * it, and one for each of the following days. All go through PlayPush, which turns a delay in
 * seconds into a time of day.
 */
#include "services/push/PushManager.h"

#include "base/Clock.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "platform/outside/NotificationService.h"
#include "platform/outside/Outside.h"

namespace {

constexpr char kChannelId[] = "Defalut";
constexpr char kTitle[] = "Claim your reward now!";
constexpr int kCoinsRenewedId = 1000;
constexpr double kVideoReadyDelay = 1800;
constexpr double kSecondsPerDay = 86400;
constexpr int kReturnReminders = 3;

NotificationService& Notifications() { return Outside<NotificationService>(); }

// Sequence ids count from 0 and table rows from 1, so id 0 reads row 1. Null outside the range or
// when a row is missing.
RowPtr<TableHeader_Reward> NextVideoReward() {
  const GlobalData& data = GlobalData::Instance();
  if (data.SequenceID() < 0 || data.SequenceID() >= data.RewardCenterItemMaxCount) return nullptr;
  const auto step = TableManager::GetData<TableHeader_ProgressiveVideoAds>(data.SequenceID() + 1);
  return step ? TableManager::GetData<TableHeader_Reward>(step->RewardID) : nullptr;
}

}  // namespace

void PushManager::OnAppPause(bool paused) {
  Debug::Log(Format("PushManager, paused: {0}", paused));
  // Returns ahead of both branches: offline, a pause schedules nothing and a resume cancels
  // nothing.
  if (GlobalData::Instance().game_mode2 == CommonDefines::GameMode::Offline) return;
  paused ? MakePush() : ClearPush();
}

void PushManager::MakePush() {
  ClearPush();
  Notifications().RegisterChannel({kChannelId, kChannelId, "Default desc", NotificationService::kImportanceHigh});

  // With a video reminder the ids are 1000, 1001 and 1002 to 1004 for the days; without one the
  // days take 1001 to 1003.
  int id = kCoinsRenewedId;
  const TimeSpan untilReset = GlobalData::Instance().SequenceResetTime() - Clock::Now();
  PlayPush(untilReset.TotalSeconds(), kTitle, "YOUR FREE COINS NOW RENEWED!", id++);
  if (RemindOfNextVideo(id)) ++id;
  for (int day = 1; day <= kReturnReminders; ++day) {
    PlayPush(day * kSecondsPerDay, kTitle, "FREE 1,000 COINS READY FOR YOU!", id++);
  }
}

bool PushManager::RemindOfNextVideo(int id) {
  const auto reward = NextVideoReward();
  if (!reward) return false;
  // Chips win when a row has both.
  const int amount = reward->Chip > 0 ? reward->Chip : reward->Cash;
  const TimeSpan cooldown = GlobalData::Instance().LastAdTime() - Clock::UtcNow();
  // A time still ahead is waited out; a past one gives the fixed delay of 1800 seconds, half an
  // hour.
  if (cooldown > TimeSpan()) {
    PlayPush(cooldown.TotalSeconds(), kTitle, Format("FREE {0:#,0} COINS READY FOR YOU!", amount), id);
  } else {
    PlayPush(kVideoReadyDelay, kTitle, Format("FREE {0} COINS READY FOR YOU!", amount), id);
  }
  return true;
}

void PushManager::ClearPush() { Notifications().CancelAll(); }

void PushManager::PlayPush(double delaySeconds, const std::string& title, const std::string& message, int id) {
  // Rounding can carry a reset time that was never set to just before the calendar begins.
  const DateTime fireTime = std::max(Clock::Now().AddSeconds(delaySeconds), DateTime::MinValue());
  Debug::Log(Format("{0} : {1} : {2}", fireTime, title, message));
  Notifications().Schedule(id, {kChannelId, title, message, fireTime, "app_icon_id", "app_large_icon_id"});
}
