/*
 * Lets the base class fill the piece, then writes the prize again on a badge if the row has the
 * special priority. An item goes to the text label, an amount to the number label.
 */
#include "economy/roulette/UIObjectRoulettePieceItemLuxury.h"

#include "base/Format.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
#include "economy/roulette/RouletteRows.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"

void UIObjectRoulettePieceItemLuxury::SetData(const RowPtr<TableHeader_RoulettePannel>& pannel_data) {
  Super::SetData(pannel_data);
  const bool isSpecial = pannel_data && pannel_data->DisplayPriority == kSpecialPriority;
  objSpecial->SetActive(isSpecial);
  if (!isSpecial) return;

  // Only one of the two labels is written below, so both are emptied or the previous prize would
  // show beside the new one.
  labelSpecialNum->SetText("");
  labelSpecial->SetText("");
  const auto reward = RouletteRows::RewardOf(*pannel_data);
  if (!reward) return;
  if (const auto first = RouletteRows::FirstItemOf(*reward)) {
    const auto item = TableManager::GetData<TableHeader_ItemBase>(first->first);
    if (item) labelSpecial->SetText(Localization::Get(item->ItemDisplayName));
  } else if (reward->Cash > 0) {
    labelSpecialNum->SetText(Format("{0:#,0}", reward->Cash));
  } else if (reward->Chip > 0) {
    labelSpecialNum->SetText(Format("{0:#,0}", reward->Chip));
  }
}
