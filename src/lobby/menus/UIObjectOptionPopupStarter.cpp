/*
 * Connects the options button to the options popup, which is looked up by name at each click,
 * after the button's sound has been played.
 */
#include "lobby/menus/UIObjectOptionPopupStarter.h"

#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

void UIObjectOptionPopupStarter::OnCreate() {
  TouchArea::Of(*btnOption).onClick = {this, &UIObjectOptionPopupStarter::OnClickBtn};
}

void UIObjectOptionPopupStarter::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupOption"));
}
