/*
 * Copies the local player's chip and cash texts into two labels whenever SetLabel is called, and
 * passes a click on the close button to the callback given to SetBackButton.
 */
#include "economy/equipment/UIObjectEquipmentIngame.h"

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"

void UIObjectEquipmentIngame::OnCreate() {
  TouchArea::Of(*btnClose).onClick = {this, &UIObjectEquipmentIngame::OnClickClose};
}

void UIObjectEquipmentIngame::SetLabel() {
  const Player& player = *UserManager::LocalPlayer();
  labelChip->SetText(player.GetDisplayChip());
  labelCash->SetText(player.GetDisplayCash());
}

void UIObjectEquipmentIngame::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  // Until SetBackButton has been called, a click only plays its sound.
  if (m_callbackBack) m_callbackBack(UIObjectMenu::ActType::MainMenu);
}
