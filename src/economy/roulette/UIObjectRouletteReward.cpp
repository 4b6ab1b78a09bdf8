/*
 * Shows the won prize in the result view, as a loaded item image or as a fixed icon with an
 * amount. An item takes precedence over amounts, and among these cash comes before chips and chips
 * before stamina.
 */
#include "economy/roulette/UIObjectRouletteReward.h"

#include "base/Format.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "economy/roulette/RouletteRows.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "shell/assets/AssetImageLoader.h"

void UIObjectRouletteReward::SetData(int reward_id) {
  const auto reward = TableManager::GetData<TableHeader_Reward>(reward_id);
  // An unknown id leaves the previous look in place, as does a reward without item or amount
  // further down.
  if (!reward) return;

  if (const auto first = RouletteRows::FirstItemOf(*reward)) {
    objResultIcon->SetActive(false);
    objResultTexture->SetActive(true);
    if (const auto item = TableManager::GetData<TableHeader_ItemBase>(first->first)) {
      loaderIcon->SetUIImage(ObjType::ItemIcons, item->IconID, SaveFlag::Global, false, false,
                             static_cast<int>(item->EquipType));
      // The localized term is itself a format string, and the item's name is localized before it
      // goes in.
      labelReward->SetText(
          Format(Localization::Get("MinigameRoulette_ResultItem"), Localization::Get(item->ItemDisplayName)));
    }
    return;
  }

  const char* sprite = nullptr;
  const char* term = nullptr;
  int amount = 0;
  if (reward->Cash > 0) {
    sprite = "ShopIconCash03", term = "MinigameRoulette_ResultCash", amount = reward->Cash;
  } else if (reward->Chip > 0) {
    sprite = "ShopIconChip03", term = "MinigameRoulette_ResultChips", amount = reward->Chip;
  } else if (reward->Stamina > 0) {
    sprite = "ShopIconStamina01", term = "MinigameRoulette_ResultStamina", amount = reward->Stamina;
  }
  if (!sprite) return;
  objResultIcon->SetActive(true);
  objResultTexture->SetActive(false);
  sprIcon->SetSpriteName(sprite);
  // For chips of 5000 the amount becomes "5,000" first and is then put into the chips term.
  labelReward->SetText(Format(Localization::Get(term), Format("{0:#,0}", amount)));
}

void UIObjectRouletteReward::Clear() { loaderIcon->Clear(); }
