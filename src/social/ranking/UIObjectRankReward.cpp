/*
 * Reads the reward groups that a league tier stores as text and shows their ranks, icons and
 * amounts. SetData parses each group, looks up the reward row by the parsed id and lets Paid
 * choose what to display. A step that finds nothing leaves the widgets concerned unchanged.
 */
#include "social/ranking/UIObjectRankReward.h"

#include <array>

#include "base/Format.h"
#include "base/Text.h"
#include "core/ItemIcons.h"
#include "core/tables/RewardRows.h"
#include "core/tables/SocialRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

// Compares the texts, so "1~1" shows as 1 and "2~5" as 2-5.
std::string UIObjectRankReward::Group::Ranks() const { return from == to ? from : Format("{0}-{1}", from, to); }

std::optional<UIObjectRankReward::Group> UIObjectRankReward::Group::Parse(const std::string& text) {
  // For example, "1~3, 501" splits into "1~3" and " 501", giving from 1, to 3 and reward 501.
  // Parts after the second are ignored. A single rank still needs both ends: "1,501" has no "~"
  // and is refused.
  const std::vector<std::string> parts = Text::Split(text, ',');
  if (parts.size() < 2) return std::nullopt;
  const std::vector<std::string> ranks = Text::Split(parts[0], '~');
  const std::optional<int> reward = Text::TryParse<int>(Text::Trim(parts[1]));
  if (ranks.size() < 2 || !reward) return std::nullopt;
  return Group{std::string(Text::Trim(ranks[0])), std::string(Text::Trim(ranks[1])), *reward};
}

std::optional<std::pair<std::string, std::string>> UIObjectRankReward::Paid(const TableHeader_Reward& reward,
                                                                            bool isBig) {
  using CommonDefines::GetDefaultItemIconName;
  using CommonDefines::GetDefaultItemSmallIconName;
  const auto icon = [isBig](Enum_ItemType type) {
    return isBig ? GetDefaultItemIconName(type, Enum_EquipType::none)
                 : GetDefaultItemSmallIconName(type, Enum_EquipType::none);
  };
  // Only one currency is shown: a reward with both cash and chips appears as cash.
  if (reward.Cash > 0) return std::pair{icon(Enum_ItemType::Cash), Format("{0:#,0}", reward.Cash)};
  if (reward.Chip > 0) return std::pair{icon(Enum_ItemType::Chip), Format("{0:#,0}", reward.Chip)};
  return std::nullopt;
}

void UIObjectRankReward::SetData(int detailInfoAndRewardID) {
  const auto tier = TableManager::GetData<TableHeader_DetailInfoAndReward>(detailInfoAndRewardID);
  if (!tier) return;
  // A tier without rewards writes "none" alone, which has no parts to split.
  if (Text::Trim(tier->Reward1).starts_with("none")) return;
  const std::array groups{&tier->Reward1, &tier->Reward2, &tier->Reward3, &tier->Reward4};
  // These arrays run parallel to `groups`: index i must mean the same group in all four.
  const std::array labels{labelGroup1.Get(), labelGroup2.Get(), labelGroup3.Get(), labelGroup4.Get()};
  const std::array amounts{labelReward1.Get(), labelReward2.Get(), labelReward3.Get(), labelReward4.Get()};
  const std::array icons{sprReward1.Get(), sprReward2.Get(), sprReward3.Get(), sprReward4.Get()};
  for (size_t i = 0; i < groups.size(); ++i) {
    const std::optional<Group> group = Group::Parse(*groups[i]);
    const auto reward = group ? TableManager::GetData<TableHeader_Reward>(group->rewardId) : nullptr;
    // One unusable group does not stop the ones after it.
    if (!reward) continue;
    labels[i]->SetText(group->Ranks());
    // The ranks are already set here, so a reward of neither kind still shows its ranks, beside an
    // unchanged icon and amount.
    if (const auto paid = Paid(*reward, false)) {
      icons[i]->SetSpriteName(paid->first);
      amounts[i]->SetText(paid->second);
    }
  }
}
