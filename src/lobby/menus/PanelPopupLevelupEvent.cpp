/*
 * Writes the current level when the event fires; a layout without the label is left alone.
 */
#include "lobby/menus/PanelPopupLevelupEvent.h"

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Label.h"

void PanelPopupLevelupEvent::LevelUp() {
  if (labelLevel) labelLevel->SetText(std::to_string(UserManager::LocalPlayer()->Level));
}
