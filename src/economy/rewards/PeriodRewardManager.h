#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/DateTime.h"
#include "core/PeriodRewardType.h"
#include "core/Singleton.h"
#include "core/tables/RowsFwd.h"

class SceneObject;
struct Pack_PeriodRewardItem;
struct VideoAd;

// Knows how long each once-a-period reward must still wait, and routes a rewarded video's outcome to whoever asked.
class PeriodRewardManager : public Singleton<PeriodRewardManager> {
 public:
  using RewardType = PeriodRewardType;
  // Who asked for a video, and a number of its own.
  using VideoArg = std::pair<Ref<SceneObject>, int>;
  // The argument of the requester's messages OnVideoComplete and OnVideoFailed.
  using VideoOutcome = std::pair<RewardType, int>;

  // After every load of the tables.
  void Initialize();
  void Clear();

  static bool IsCheckableData(std::string_view type);
  // `arg` is the stage's id for a free match, and otherwise 0.
  bool IsVideoRewardExist(RewardType type, int arg) const;
  bool IsAvailable(RewardType type) const;
  // Zero or less when the reward can be taken.
  TimeSpan GetCooldownTime(RewardType type, int arg = 0) const;
  // For a video reward `arg` is the id of its Reward_NotCurrency row.
  std::optional<int64_t> GetLastUpdatedTick(RewardType type, int arg = 0) const;

  // The server's records
  void UpdateRewardTicks(const Pack_PeriodRewardItem& answer);
  void UpdateRewardTick(const VideoAd& record);

  void ExecuteVideoRewards(RewardType type, const VideoArg& arg);
  void ExecuteVideoFailed(RewardType type, const VideoArg& arg);

 private:
  RowPtr<TableHeader_Reward_NotCurrency> FindVideoRow(RewardType type, int arg) const;
  DateTime CenterCooldownEnd(int centerId) const;
  DateTime VideoCooldownEnd(RewardType type, int arg) const;

  std::map<RewardType, std::vector<RowPtr<TableHeader_Reward_NotCurrency>>> m_dicData;
  std::map<int, DateTime> m_periodRewardInfos;  // last claim, by RewardCenter_New row
  std::map<int, DateTime> m_videoRewardInfos;   // last video, by Reward_NotCurrency row
};
