/*
 * Pairs tier ids with item widgets by position and stops at the shorter list; widgets left over
 * keep what they showed before.
 */
#include "social/ranking/UIObjectRankInfoLeague.h"

#include <algorithm>

#include "core/tables/SocialRows.h"
#include "core/tables/TableManager.h"
#include "social/ranking/UIObjectRankInfoLeagueItem.h"

void UIObjectRankInfoLeague::SetData(const std::vector<int>& leagueList) {
  const size_t shown = std::min(leagueList.size(), rankInfoItem.size());
  for (size_t i = 0; i < shown; ++i) {
    rankInfoItem[i]->SetData(TableManager::GetData<TableHeader_DetailInfoAndReward>(leagueList[i]));
  }
}
