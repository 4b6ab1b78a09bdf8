/*
 * Plays the button's sound and then quits the game; Escape is ignored, so the button is the way
 * on.
 */
#include "services/options/PanelPopupDeleteComplete.h"

#include "engine/scene/Engine.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"

void PanelPopupDeleteComplete::OnCreate() {
  Super::OnCreate();
  TouchArea::Of(*btnOk).onClick = [](SceneObject& button) {
    SoundManager::Instance().PlayBtnSE(button);
    Engine::Quit();
  };
}
