/*
 * Runs a popup that asks whether to spend chips on durability. SetData fills the labels and keeps
 * the chip price, which OnClickOk later compares with the player's displayed chips. Accepting with
 * enough chips and cancelling both call Out first and then report through callback.
 */
#include "economy/shop/PanelPopupShopRecharge.h"

#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

void PanelPopupShopRecharge::OnCreate() {
  Super::OnCreate();
  TouchArea::Of(*btnOk).onClick = {this, &PanelPopupShopRecharge::OnClickOk};
  TouchArea::Of(*btnCancel).onClick = {this, &PanelPopupShopRecharge::OnClickCancel};
}

void PanelPopupShopRecharge::SetData(int chip, int durability, int max_durability) {
  labelChip->SetText(Format("{0:#,0}", chip));
  labelDurability->SetText(Format("{0}/{1}", durability, max_durability));
  m_chip = chip;
}

void PanelPopupShopRecharge::OnEventEscape() {
  if (btnCancel->IsActiveInHierarchy()) OnClickCancel(*btnCancel);
}

// Short of chips, the player is sent to where free ones are, and may come back.
void PanelPopupShopRecharge::OnClickOk(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (UserManager::LocalPlayer()->GetDisplayChipValue() < m_chip) {
    // Neither Out nor callback runs on this path, so whoever opened the popup has no answer yet.
    // Holding exactly m_chip chips is enough to skip it.
    return UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupRewardCenter2"));
  }
  Out();
  callback(true);
}

void PanelPopupShopRecharge::OnClickCancel(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
  callback(false);
}
