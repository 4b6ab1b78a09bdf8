/*
 * Keeps the state of the running session and answers rules that rest on it: whether a mode is open
 * at the player's level, what time the server has, and whether graphics run at high quality.
 * Server time is the local clock plus a difference that SetTimeDiff must have set.
 * CheckHighQuality saves its verdict in the local data, from where IsHighQuality reads it and
 * SetQualityLevel applies it to the device.
 */
#include "core/GlobalData.h"

#include <algorithm>

#include "base/Clock.h"
#include "core/Debug.h"
#include "core/LocalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/SocialRecords.h"
#include "core/ports/ABTestPort.h"
#include "core/tables/AllRows.h"
#include "core/tables/TableManager.h"
#include "engine/input/Device.h"
#include "engine/input/Screen.h"

using CommonDefines::GameMode;
using CommonDefines::PlayRules;

// Reads the local player's level, so UserManager must have its player before this object is first
// made.
GlobalData::GlobalData()
    : pre_level(UserManager::LocalPlayer()->Level),
      m_gifts(std::make_unique<Pack_Gift>()),
      m_socialGifts(std::make_unique<Pack_UserSocialGiftInfo>()),
      m_socialHistory(std::make_unique<Pack_UserSocialHistoryInfo>()),
      m_socialCount(std::make_unique<Pack_UserPeriodicSocialCountInfo>()) {}

// Defined here because the header only forward-declares the Pack types, and unique_ptr needs them
// complete to delete them.
GlobalData::~GlobalData() = default;

// Assigns into the existing objects instead of replacing them, so references handed out by
// GiftData and its siblings stay valid.
void GlobalData::Clear() {
  *m_gifts = {};
  *m_socialGifts = {};
  *m_socialHistory = {};
  *m_socialCount = {};
  HaveFristPurchaseReward = false;
}

bool GlobalData::IsNetPlay() const { return game_mode != GameMode::Offline && game_mode != GameMode::Tutorial; }

bool GlobalData::EnableMode(PlayRules rule) const {
  if (rule == PlayRules::Saga && !PerRun<ABTestPort>().IsChallengeLockTest()) return true;
  // One row above the player's level closes the mode: with LV 5, level 4 is refused and level 5
  // admitted. A mode without rows is open.
  return std::ranges::none_of(TableManager::GetRows<TableHeader_ModeUnlockLevel_New2>(), [rule](const auto& row) {
    return row->GameMode == ConvertType(rule) && UserManager::LocalPlayer()->Level < row->LV;
  });
}

int GlobalData::ModeUnlockLevel(PlayRules rule) const { return TableManager::GetAvailableLevel(ConvertType(rule)); }

Enum_GameMode_Type GlobalData::ConvertType(PlayRules rule) {
  switch (rule) {
    case PlayRules::Stage: return Enum_GameMode_Type::Timeattack;
    case PlayRules::Saga: return Enum_GameMode_Type::Challenge;
    case PlayRules::ShootingRace: return Enum_GameMode_Type::Rush;
    case PlayRules::Bingo: return Enum_GameMode_Type::Bingo;
    // Rules without a table type of their own share Max.
    default: return Enum_GameMode_Type::Max;
  }
}

// If the server says 12:05 while the device says 12:00, the difference is five minutes, and
// GetServerTime adds it to each later reading.
void GlobalData::SetTimeDiff(DateTime serverUtc) { m_timeDiff = serverUtc - Clock::UtcNow(); }

DateTime GlobalData::GetServerTime() const {
  return (Clock::UtcNow() + m_timeDiff).WithKind(DateTimeKind::Unspecified);
}

void GlobalData::CheckHighQuality() {
  // A saved value, whether measured or chosen, is never overwritten.
  if (LocalData::HasKey(LocalData::DataType::HighQuality)) return;

  const Device& device = Device::Current();
  const std::pair<const char*, double> readings[] = {{"SystemMemorySize", device.memoryMegabytes},
                                                     {"ProcessorCount", device.processorCount},
                                                     {"GraphicsMemorySize", device.graphicsMemoryMegabytes},
                                                     {"ProcessorFrequency", device.processorMegahertz},
                                                     {"ScreenDPI", Screen::Dpi()}};
  bool isHigh = true;
  for (const auto& [key, value] : readings) {
    Debug::Log(Format("{0} : {1}", key, value));
    // Each reading must exceed its threshold; an equal one already means low quality. The loop
    // goes on after a miss so that all readings reach the log.
    isHigh = isHigh && value > GetConfigValue(key);
  }
  LocalData::SaveBool(LocalData::DataType::HighQuality, isHigh);
}

// Counts as high until a value has been saved.
bool GlobalData::IsHighQuality() const { return LocalData::LoadBool(LocalData::DataType::HighQuality, true); }

void GlobalData::SetQualityLevel() { Device::Current().isHighQuality = IsHighQuality(); }

int GlobalData::GetConfigValue(std::string_view id) { return TableManager::GetConfigValue<int>(id); }

void GlobalData::SetProgressiveVideoADInfo(const Pack_NotifyProgressiveVideoADInfo& info) {
  Debug::LogWarning(Format("sequence = {0}", info.SequenceID));
  m_sequenceId = info.SequenceID;
  m_sequenceResetTime = info.ResetTime;
}
