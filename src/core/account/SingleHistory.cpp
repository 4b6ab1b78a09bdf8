/*
 * Reads stage progress from the medal list, where any nonzero byte is a cleared stage.
 */
#include "core/account/SingleHistory.h"

#include <algorithm>

namespace {

int CountCleared(const std::vector<std::uint8_t>& medals) {
  return static_cast<int>(std::ranges::count_if(medals, [](std::uint8_t medal) { return medal != 0; }));
}

}  // namespace

Enum_SingleRewardType SingleHistory::AchievementByIndex(int index) const {
  if (index < 0 || index >= GetTotalStage()) return Enum_SingleRewardType::None;
  return static_cast<Enum_SingleRewardType>(RewardEnumerable[index]);
}

// Stages count from 1 and the list from 0; stage 0 becomes index -1 and gives None.
int SingleHistory::GetChallengeClearRank(int stage) const { return static_cast<int>(AchievementByIndex(stage - 1)); }

bool SingleHistory::GetChallengeCurrentStage(int stage) const { return stage - 1 == CountCleared(RewardEnumerable); }

int SingleHistory::GetChallengeCurrentStage(bool applyDefaultStage) const {
  // Medals 3, 2, 0 give 2, or 3 with the flag; once all three are set, both give 3.
  return std::min(CountCleared(RewardEnumerable) + (applyDefaultStage ? 1 : 0), GetTotalStage());
}
