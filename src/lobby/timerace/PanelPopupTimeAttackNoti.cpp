/*
 * Fills a notice with the top reward of the Challenge ranking and the player's time record. OnIn
 * follows a chain of tables, from the ranking property to its tier, then to the tier's first
 * reward group and the reward row, and a break anywhere in the chain skips that property. OnOut
 * clears the record object that OnIn filled.
 */
#include "lobby/timerace/PanelPopupTimeAttackNoti.h"

#include "base/Format.h"
#include "base/Text.h"
#include "core/tables/RewardRows.h"
#include "core/tables/SocialRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "lobby/single/UIObjectTimeRecord.h"
#include "shell/sound/SoundManager.h"

namespace {

// The reward of a tier's first group, "ranks,reward"; null when the group names none, as "none" does.
RowPtr<TableHeader_Reward> TopReward(const std::string& group) {
  const std::vector<std::string> parts = Text::Split(group, ',');
  // For "1, 25" the second part is trimmed to "25" and looked up as reward 25; a group without a
  // comma has one part and yields null.
  if (parts.size() < 2) return nullptr;
  const std::optional<int> id = Text::TryParse<int>(Text::Trim(parts[1]));
  return id ? TableManager::GetData<TableHeader_Reward>(*id) : nullptr;
}

}  // namespace

void PanelPopupTimeAttackNoti::OnCreate() {
  Super::OnCreate();
  TouchArea::Of(*btnOk).onClick = {this, [this](SceneObject& button) {
                                     SoundManager::Instance().PlayBtnSE(button);
                                     Out();
                                   }};
}

void PanelPopupTimeAttackNoti::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  for (const auto& property : TableManager::GetRows<TableHeader_RankingProperty>()) {
    if (property->RankingType != Enum_RankingType::Challenge) continue;
    const std::optional<int> tierId = Text::TryParse<int>(Text::Trim(property->DetailInfoAndRewardIDs));
    const auto tier = tierId ? TableManager::GetData<TableHeader_DetailInfoAndReward>(*tierId) : nullptr;
    const auto reward = tier ? TopReward(tier->Reward1) : nullptr;
    if (!reward) continue;
    // There is one icon and one amount to fill, so a reward holding both currencies appears as
    // Cash.
    if (reward->Cash > 0) {
      sprReward->SetSpriteName("IconCashBig");
      labelReward->SetText(Format("{0:#,0}", reward->Cash));
    } else if (reward->Chip > 0) {
      sprReward->SetSpriteName("IconChipBig");
      labelReward->SetText(Format("{0:#,0}", reward->Chip));
    }
  }
  scriptRecord->SetData();
}

void PanelPopupTimeAttackNoti::OnOut() {
  Super::OnOut();
  scriptRecord->Clear();
}
