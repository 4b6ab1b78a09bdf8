/*
 * Compares the level stored earlier with the player's level now, shows the popup on a rise and
 * moves the stored level up.
 */
#include "lobby/versus/VersusLevelUp.h"

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "lobby/menus/PanelPopupLevelup.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace VersusLevelUp {

void ShowIfRisen() {
  GlobalData& global = GlobalData::Instance();
  const std::shared_ptr<Player>& player = UserManager::LocalPlayer();
  // A stored level of 0 or less counts as not recorded. Stored 4 against 6 goes on; 6 against 6
  // stops.
  if (!player || global.pre_level <= 0 || global.pre_level >= player->Level) return;
  const bool hasUnlocked = !global.GetUnlockItemList().empty();
  if (!hasUnlocked) global.SetUnlockItemList();
  auto* popup =
      PopupUI::Instance().GetPanel<PanelPopupLevelup>(hasUnlocked ? "PanelPopupLevelupUnlock" : "PanelPopupLevelup");
  if (popup) popup->SetData(global.pre_level);
  // Comes after SetData, which needs the old level, and keeps a second call from showing the same
  // rise again.
  global.pre_level = player->Level;
  UIPopupPanelManager::PlayPopup(popup, true);
}

}  // namespace VersusLevelUp
