#pragma once

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

// One tier of a league: its name, its levels and what its first place is paid.
class UIObjectRankInfoLeagueItem final : public Component {
 public:
  void SetData(const RowPtr<TableHeader_DetailInfoAndReward>& row);

 private:
  Ref<Label> labelName;
  Ref<Label> labelReward;
  Ref<Sprite> sprRewardIcon;
  OptionalRef<Sprite> sprLeagueIcon;
  Ref<Label> labelLevel;

  COMPONENT(UIObjectRankInfoLeagueItem, Component, labelName, labelReward, sprRewardIcon, sprLeagueIcon, labelLevel);
};
