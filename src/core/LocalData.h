#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Format.h"

// The player's options, flags and counters, kept as text in the preference store. A value that is absent or cannot be
// read gives the default.
namespace LocalData {

// The names are part of the stored keys.
ENUM(DataType, None, PlayerID, PlayerKey, SoundVoiceEffects, InGameMusic, LobbyMusic, Vibration, TutorialComplete,
     TutorialEquipComplete, tutorial_ingame_Equip, tutorial_ingame_Item1, tutorial_ingame_Item2, tutorial_ingame_Bingo,
     TotalPlayTime, PrevPlayStageHistory_Classic, PrevPlayStageHistory_Rush, PrevPlayStageHistory_Challenge,
     PrevPlayStageHistory_TimeRace, PrevPlayStageHistory_Bingo, UsingResourceRevision, UsingAssetRevision, IsLiveUser,
     LastLoginTime, PlayCount_Classic, PlayCount_Rush, PlayCount_Challenge, PlayCount_TimeRace, PlayCount_Bingo,
     AimControl_DPI, New_Option, HighQuality, New_Equipment, New_Equipmnet_View, New_Equipment_Category,
     NotiFriendOnline, ShowMyOnline, ResultVideoViewCount, ResultVideoUpdateTime, DelayTime_Rush,
     TargetedAdvertisement);

void SaveBool(DataType type, bool value);
void SaveInt(DataType type, int value);
void SaveInt64(DataType type, int64_t value);
void SaveFloat(DataType type, float value);
void SaveString(DataType type, std::string_view value);

bool LoadBool(DataType type, bool defaultValue = false);
int LoadInt(DataType type, int defaultValue = 0);
int64_t LoadInt64(DataType type, int64_t defaultValue = 0);
float LoadFloat(DataType type, float defaultValue = 0);
std::string LoadString(DataType type, std::string_view defaultValue = {});

bool HasKey(DataType type);
void RemoveKey(DataType type);
std::string TypeToKey(DataType type);

// Under a key of the caller's own.
void Save(std::string_view key, std::string_view value);
std::string Load(std::string_view key, std::string_view defaultValue = {});
void RemoveKey(std::string_view key);

// A set of values under one key, stored as "3,17,5,".
void SaveRecord(std::string_view recordKey, const FormatArg& data);
void RemoveRecord(std::string_view recordKey, const FormatArg& data);

}  // namespace LocalData
