#pragma once

#include "social/ranking/UIObjectRankRow.h"

// A row of a chip ranking: the chips won in the season. The player's own row shows the level as it is now.
class UIObjectRankChip final : public UIObjectRankRow {
 private:
  void ShowValue(const RankUserItem& user) override;
  int Level(const RankUserItem& user, bool isMine) const override;

  Ref<Label> labelChip;

  COMPONENT(UIObjectRankChip, UIObjectRankRow, labelChip);
};
