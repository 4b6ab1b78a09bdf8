/*
 * Shows one reward as either a named item or an amount with its icon, one of two objects being
 * switched on and the other off. An item takes precedence over any amount in the same reward.
 */
#include "economy/roulette/UIObjectRouletteItem.h"

#include "base/Format.h"
#include "core/ItemIcons.h"
#include "core/tables/ItemRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/TableManager.h"
#include "economy/roulette/RouletteRows.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"

void UIObjectRouletteItem::SetData(int reward_id, bool is_gold) {
  // Blue or red by wheel; an item below replaces it with yellow.
  sprBackgroud->SetSpriteName(BOX_NAME[is_gold ? 1 : 0]);
  const auto reward = TableManager::GetData<TableHeader_Reward>(reward_id);
  if (!reward) return;

  if (const auto first = RouletteRows::FirstItemOf(*reward)) {
    sprBackgroud->SetSpriteName(BOX_NAME[2]);
    objItem->SetActive(false);
    objEquip->SetActive(true);
    const auto item = TableManager::GetData<TableHeader_ItemBase>(first->first);
    labelEquip->SetText(item ? Localization::Get(item->ItemDisplayName) : std::string());
    labelEquipNum->SetText("");
    return;
  }

  objItem->SetActive(true);
  objEquip->SetActive(false);
  const std::pair<Enum_ItemType, int> amounts[] = {{Enum_ItemType::Cash, reward->Cash},
                                                   {Enum_ItemType::Chip, reward->Chip},
                                                   {Enum_ItemType::Stamina, reward->Stamina}};
  // The first positive amount wins, in the order cash, chips, stamina. A reward with Cash 0, Chip
  // 5000 and Stamina 10 shows "5,000" with the chip icon, and the stamina is not shown.
  for (const auto& [type, amount] : amounts) {
    if (amount <= 0) continue;
    labelItem->SetText(Format("{0:#,0}", amount));
    sprItem->SetSpriteName(CommonDefines::GetDefaultItemIconName(type, Enum_EquipType::none));
    return;
  }
}
