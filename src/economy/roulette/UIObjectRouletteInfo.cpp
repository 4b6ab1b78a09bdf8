/*
 * Fills one line of the prize list with a left prize, which must not be null, and a right one,
 * which may be.
 */
#include "economy/roulette/UIObjectRouletteInfo.h"

#include "core/tables/RewardRows.h"
#include "economy/roulette/UIObjectRouletteItem.h"

void UIObjectRouletteInfo::SetData(const RowPtr<TableHeader_RoulettePannel>& pannelLeft,
                                   const RowPtr<TableHeader_RoulettePannel>& pannelRight, bool is_gold) {
  itemLeft->SetData(pannelLeft->RewardID, is_gold);
  // A right piece that is the same row as the left counts as absent, so no prize shows twice in a
  // line.
  const bool hasRight = pannelRight && pannelRight != pannelLeft;
  objRight->SetActive(hasRight);
  if (hasRight) itemRight->SetData(pannelRight->RewardID, is_gold);
}
