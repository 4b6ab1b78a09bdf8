/*
 * Shows a stage as a small card, leaving rows, fees and scaling to the base and adding a gold
 * frame and a lock. Its carousel links are separate from the full card's, so the two carousels do
 * not disturb each other. Activate does not set the lock: UpdateLockState has to follow it before
 * IsPlayable is asked.
 */
#include "lobby/versus/UIObjectSimplePvPStageItem.h"

#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"

namespace {

UIObjectBasePvPStageItem::CarouselLinks& Cards() {
  static UIObjectBasePvPStageItem::CarouselLinks links;
  return links;
}

}  // namespace

void UIObjectSimplePvPStageItem::SetParentTransform(SceneObject* parent, SceneObject* target) {
  Cards().parent = parent;
  Cards().target = target;
}

void UIObjectSimplePvPStageItem::CheckBtnState() {
  if (Cards().target) Cards().target->SendMessage("OnCheckBtnState", this);
}

bool UIObjectSimplePvPStageItem::GetParentLocalXPosition(float& x) const { return Cards().ParentLocalX(x); }

void UIObjectSimplePvPStageItem::Activate(const RowPtr<TableHeader_BingoStageData>& row,
                                          const std::vector<bool>& /*icon_flags*/) {
  // The caller's flags are dropped; an empty list gives false for all four.
  UIObjectBasePvPStageItem::Activate(row, {});
}

void UIObjectSimplePvPStageItem::Activate(const RowPtr<TableHeader_RandomStageData>& row,
                                          const std::vector<bool>& /*icon_flags*/) {
  UIObjectBasePvPStageItem::Activate(row, {});
}

void UIObjectSimplePvPStageItem::Activate(const RowPtr<TableHeader_PvPStageInfo_New3>& row,
                                          const std::vector<bool>& /*icon_flags*/) {
  UIObjectBasePvPStageItem::Activate(row, {});
}

void UIObjectSimplePvPStageItem::SetGoldFrame(bool gold) { objGoldFrame->SetActive(gold); }

void UIObjectSimplePvPStageItem::Clear() {
  UIObjectBasePvPStageItem::Clear();
  // The lock is left as it is here, so a reused card shows its old lock until UpdateLockState
  // runs.
  objGoldFrame->SetActive(false);
}

// A bingo card keeps its lock as it was.
void UIObjectSimplePvPStageItem::UpdateLockState(std::int64_t chip) {
  // Chips equal to the fee are enough: with a fee of 500, 499 locks the card and 500 opens it.
  if (m_targetRandomData) return objLock->SetActive(chip < TableManager::GetTotalFee(m_targetRandomData));
  if (m_targetData) objLock->SetActive(chip < TableManager::GetTotalFee(m_targetData));
}

bool UIObjectSimplePvPStageItem::IsPlayable() const { return !objLock->IsActiveSelf(); }
