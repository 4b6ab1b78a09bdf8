/*
 * Wires the exit button when the popup is created: a tap plays the button sound, then quits.
 */
#include "online/account/PanelPopupBan.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"

void PanelPopupBan::OnCreate() {
  Super::OnCreate();
  TouchArea::Of(*btnExit).onClick = [](SceneObject& button) {
    SoundManager::Instance().PlayBtnSE(button);
    Engine::Quit();
  };
}
