/*
 * Connects the offline bar's button to a restart of the application, with the click sound played
 * before the reset begins.
 */
#include "lobby/menus/UIObjectMeun_Offline.h"

#include "engine/widgets/TouchArea.h"
#include "play/phases/BasePhase.h"
#include "shell/sound/SoundManager.h"

void UIObjectMeun_Offline::OnCreate() {
  TouchArea::Of(*btnConnect).onClick = {this, &UIObjectMeun_Offline::OnClickBtn};
}

void UIObjectMeun_Offline::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  BasePhase::ResetApplication();
}
