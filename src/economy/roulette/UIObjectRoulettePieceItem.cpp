/*
 * Turns a row into the look of one piece: the first item of its reward if there is one, otherwise
 * the first positive amount. ShowFirstAmount is static so that the cash wheel's lamps, which do
 * not derive from this class, can use it too.
 */
#include "economy/roulette/UIObjectRoulettePieceItem.h"

#include "base/Format.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "economy/roulette/RouletteRows.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"

namespace {

const char* EquipSprite(Enum_EquipType type) {
  switch (type) {
    case Enum_EquipType::Crosshair: return "IconScope";
    case Enum_EquipType::Arrow: return "IconArrow";
    case Enum_EquipType::Bow: return "IconBow";
    default: return nullptr;
  }
}

}  // namespace

void UIObjectRoulettePieceItem::SetData(const RowPtr<TableHeader_RoulettePannel>& pannel_data) {
  // Stored ahead of the early return, so Shown() gives the row even when its reward is not found.
  m_shown = pannel_data;
  objCash->SetActive(false);
  objChip->SetActive(false);
  objEquip->SetActive(false);
  const auto reward = pannel_data ? RouletteRows::RewardOf(*pannel_data) : nullptr;
  if (!reward) return;

  if (const auto first = RouletteRows::FirstItemOf(*reward)) {
    objEquip->SetActive(true);
    if (const auto item = TableManager::GetData<TableHeader_ItemBase>(first->first)) {
      if (const char* sprite = EquipSprite(item->EquipType)) sprEquip->SetSpriteName(sprite);
      labelEquip->SetText(Localization::Get(item->ItemDisplayName));
    }
  } else {
    ShowFirstAmount({{*objCash, *labelCash, reward->Cash}, {*objChip, *labelChip, reward->Chip}});
  }
}

void UIObjectRoulettePieceItem::ShowFirstAmount(std::initializer_list<AmountLook> looks) {
  for (const AmountLook& each : looks) {
    // Cash 0 and chips 1500 show "1,500" on the chip look. The caller must have hidden the looks,
    // since none is switched off here.
    if (each.amount <= 0) continue;
    each.look.SetActive(true);
    each.label.SetText(Format("{0:#,0}", each.amount));
    return;
  }
}
