#pragma once

#include <vector>

#include "engine/scene/Component.h"

class UIObjectRankInfoLeagueItem;

// The tiers of a league season, one item widget each.
class UIObjectRankInfoLeague final : public Component {
 public:
  void SetData(const std::vector<int>& leagueList);

 private:
  std::vector<Ref<UIObjectRankInfoLeagueItem>> rankInfoItem;

  COMPONENT(UIObjectRankInfoLeague, Component, rankInfoItem);
};
