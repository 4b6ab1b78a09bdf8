#pragma once

#include <cstdint>
#include <string>

#include "social/ranking/UIObjectRankRow.h"

// A row of the time race's ranking: the best time of the season.
class UIObjectRankChallenge final : public UIObjectRankRow {
 public:
  static std::string ClearTime(std::int64_t ticks);

 private:
  void ShowValue(const RankUserItem& user) override;

  Ref<Label> labelTime;

  COMPONENT(UIObjectRankChallenge, UIObjectRankRow, labelTime);
};
