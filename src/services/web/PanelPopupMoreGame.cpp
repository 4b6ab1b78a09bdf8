#include "services/web/PanelPopupMoreGame.h"

#include "engine/widgets/TouchArea.h"
#include "platform/outside/Outside.h"
#include "platform/outside/WebViewService.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

void PanelPopupMoreGame::Open(std::string url) {
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupMoreGame>("PanelPopupMoreGame");
  if (!popup) return;
  popup->SetURL(std::move(url));
  UIPopupPanelManager::PlayPopup(popup);
}

void PanelPopupMoreGame::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupMoreGame::OnClickClose};
}

void PanelPopupMoreGame::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  Outside<WebViewService>().Show(URL, *webView);
}

void PanelPopupMoreGame::OnOut() {
  Super::OnOut();
  Outside<WebViewService>().Close();
}

void PanelPopupMoreGame::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickClose(*btnClose);
}

void PanelPopupMoreGame::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}
