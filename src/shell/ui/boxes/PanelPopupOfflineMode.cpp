/*
 * Offers to reconnect, which restarts the game, or to play offline, which is left to the caller's
 * handler. A global flag is up for as long as the panel exists, whether it shows or not.
 */
#include "shell/ui/boxes/PanelPopupOfflineMode.h"

#include "core/GlobalData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "play/phases/BasePhase.h"
#include "shell/sound/SoundManager.h"

// To be called after OnCreate(), which would otherwise put OnClickBtn() back. The new handler
// replaces that one, click sound included.
void PanelPopupOfflineMode::SetOfflineBtnClick(Delegate<void(SceneObject&)> handler) {
  TouchArea::Of(*btnOffline).onClick = std::move(handler);
}

void PanelPopupOfflineMode::SetHiddenLabel(std::string_view text) { labelHidden->SetText(text); }

void PanelPopupOfflineMode::OnCreate() {
  for (SceneObject* button : {btnConnect, btnOffline}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupOfflineMode::OnClickBtn};
  }
  GlobalData::Instance().show_offlinepopup = true;
}

void PanelPopupOfflineMode::OnDestroy() {
  Super::OnDestroy();
  GlobalData::Instance().show_offlinepopup = false;
}

void PanelPopupOfflineMode::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnConnect) BasePhase::ResetApplication();
}
