#pragma once

#include <string_view>

#include "shell/ui/UINetPopupPanel.h"

class Label;

// Shows a web page inside the game, or one of the pages that the game carries with it.
class PanelPopupMoreGame final : public UINetPopupPanel {
 public:
  // Shows the popup one level up, on this page.
  static void Open(std::string url);
  // The game's own copy of its terms or its privacy notice, for a path of the publisher's site (the clauses, or the
  // "/privacy" of the consent texts). True when the game carries that page.
  static bool OpenCarried(std::string_view path);
  // The site's page where a site is set, else the game's own copy.
  static void OpenClause(const std::string& site, std::string_view path);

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
  Ref<SceneObject> objCarried;
  Ref<Label> labelCarried;
  Ref<Label> labelTitle;

  std::string m_carriedTitle;  // the terms of a carried page; empty for a web page
  std::string m_carriedText;

  COMPONENT(PanelPopupMoreGame, UINetPopupPanel, btnClose, webView, objCarried, labelCarried, labelTitle);
};
