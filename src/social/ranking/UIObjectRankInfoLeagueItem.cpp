/*
 * Shows one tier by following its first reward group from text to reward id, and from there to the
 * reward row with icon and amount.
 */
#include "social/ranking/UIObjectRankInfoLeagueItem.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/tables/RewardRows.h"
#include "core/tables/SocialRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "social/ranking/UIObjectRankReward.h"

void UIObjectRankInfoLeagueItem::SetData(const RowPtr<TableHeader_DetailInfoAndReward>& row) {
  if (!row) return;
  labelName->SetTerm(row->Description);
  labelLevel->SetText(Format("Lv.{0}", row->LevelCover));
  const std::string top(Text::Trim(row->Reward1));
  // An empty text leaves the reward as it was, whereas a text that does not parse, or an id
  // without a row, shows a dash.
  if (top.empty()) return;
  const std::optional<UIObjectRankReward::Group> group = UIObjectRankReward::Group::Parse(top);
  const auto reward = group ? TableManager::GetData<TableHeader_Reward>(group->rewardId) : nullptr;
  if (!reward) {
    labelReward->SetText("-");
    return;
  }
  if (const auto paid = UIObjectRankReward::Paid(*reward, true)) {
    sprRewardIcon->SetSpriteName(paid->first);
    labelReward->SetText(paid->second);
  }
}
