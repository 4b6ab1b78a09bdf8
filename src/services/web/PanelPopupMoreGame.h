#pragma once

#include "shell/ui/UINetPopupPanel.h"

// Shows a web page inside the game.
class PanelPopupMoreGame final : public UINetPopupPanel {
 public:
  // Shows the popup one level up, on this page.
  static void Open(std::string url);

  void SetURL(std::string url) { URL = std::move(url); }

  std::string URL;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;
  void OnClickClose(SceneObject& button);

  Ref<SceneObject> btnClose;
  Ref<SceneObject> webView;  // the page covers it

  COMPONENT(PanelPopupMoreGame, UINetPopupPanel, btnClose, webView);
};
