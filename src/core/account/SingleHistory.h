#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Fields.h"
#include "core/messages/PackableLayer.h"
#include "core/tables/TableEnums.h"

// A user's medals in one period of the time race. Stages count from 1; a stage outside the list has no medal.
struct SingleHistory {
  std::int64_t ID = 0;
  std::uint8_t _type = 0;  // travels as one byte
  int PeriodKey = 0;
  std::vector<std::uint8_t> RewardEnumerable{};  // an Enum_SingleRewardType for each stage

  Enum_SinglePlayType Type() const { return static_cast<Enum_SinglePlayType>(_type); }
  int GetTotalStage() const { return static_cast<int>(RewardEnumerable.size()); }
  Enum_SingleRewardType AchievementByIndex(int index) const;

  int GetChallengeClearRank(int stage) const;
  bool GetChallengeClear(int stage) const { return GetChallengeClearRank(stage) != 0; }
  bool GetChallengeAllClear() const { return GetChallengeClear(GetTotalStage()); }
  bool GetChallengeNoneClear() const { return !GetChallengeClear(1); }
  // Whether `stage` is the one to play next.
  bool GetChallengeCurrentStage(int stage) const;
  // The number of cleared stages, or with the flag the stage after them; never beyond the last stage.
  int GetChallengeCurrentStage(bool applyDefaultStage) const;

  FIELDS(ID, _type, PeriodKey, RewardEnumerable);
  static constexpr std::array kLayers{ePackableLayer::Default, ePackableLayer::Simple, ePackableLayer::Simple,
                                      ePackableLayer::Detail};
};
