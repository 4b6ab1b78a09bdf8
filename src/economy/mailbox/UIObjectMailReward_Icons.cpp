/*
 * Spreads a list of rewards over a fixed row of icon sprites, without their counts.
 */
#include "economy/mailbox/UIObjectMailReward_Icons.h"

#include "core/tables/TableManager.h"
#include "engine/widgets/Sprite.h"

void UIObjectMailReward_Icons::SetData(const std::vector<RewardData>& data) {
  Super::SetData(data);
  for (size_t slot = 0; slot < sprIcon.size(); ++slot) {
    // With four sprites and six rewards, all four are filled and objLast shows; with two rewards,
    // the last two sprites are hidden.
    const bool isUsed = slot < data.size();
    sprIcon[slot]->Node().SetActive(isUsed);
    if (isUsed) sprIcon[slot]->SetSpriteName(TableManager::GetItemSprIcon(data[slot].type, data[slot].id, false));
  }
  objLast->SetActive(data.size() > sprIcon.size());
}

void UIObjectMailReward_Icons::Clear() {
  Super::Clear();
  for (const Ref<Sprite>& icon : sprIcon) icon->Node().SetActive(false);
  objLast->SetActive(false);
}
