/*
 * Shows either a web page or a text that ships with the game in one popup. The static functions
 * fill in the fields and then play the popup, and OnIn reads those fields to pick the view. The
 * carried text decides: when it is empty the address is shown, so each way of opening clears what
 * the other one set.
 */
#include "services/web/PanelPopupMoreGame.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "platform/outside/Outside.h"
#include "platform/outside/WebViewService.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

struct CarriedPage {
  std::string_view path, title, text;
};

// Two paths lead to the same privacy page.
constexpr CarriedPage kCarriedPages[] = {
    {"/clause/terms_of_service", "Terms_Service", "Page_TermsText"},
    {"/clause/privacy_policy", "Terms_Privacy", "Page_PrivacyText"},
    {"/privacy", "Terms_Privacy", "Page_PrivacyText"},
};

PanelPopupMoreGame* Popup() { return PopupUI::Instance().GetPanel<PanelPopupMoreGame>("PanelPopupMoreGame"); }

}  // namespace

void PanelPopupMoreGame::Open(std::string url) {
  auto* popup = Popup();
  if (!popup) return;
  popup->SetURL(std::move(url));
  // Left over from a carried page, these would make OnIn show that page again.
  popup->m_carriedTitle.clear();
  popup->m_carriedText.clear();
  UIPopupPanelManager::PlayPopup(popup);
}

bool PanelPopupMoreGame::OpenCarried(std::string_view path) {
  const auto page = std::ranges::find(kCarriedPages, path, &CarriedPage::path);
  auto* popup = Popup();
  // Checked before any field changes, so a miss leaves the popup as it was.
  if (page == std::end(kCarriedPages) || !popup) return false;
  popup->URL.clear();
  popup->m_carriedTitle = page->title;
  popup->m_carriedText = page->text;
  UIPopupPanelManager::PlayPopup(popup);
  return true;
}

void PanelPopupMoreGame::OpenClause(const std::string& site, std::string_view path) {
  if (site.empty() && OpenCarried(path)) return;
  // A site is joined with the path as they stand. Without a site this is reached when no carried
  // page could be opened, and the address is empty.
  Open(site.empty() ? site : site + std::string(path));
}

void PanelPopupMoreGame::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnClose).onClick = {this, &PanelPopupMoreGame::OnClickClose};
}

void PanelPopupMoreGame::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  const bool isCarried = !m_carriedText.empty();
  labelTitle->SetTerm(isCarried ? m_carriedTitle : "WebPage_Title");
  objCarried->SetActive(isCarried);
  if (isCarried) return labelCarried->SetTerm(m_carriedText);
  Outside<WebViewService>().Show(URL, *webView);
}

void PanelPopupMoreGame::OnOut() {
  Super::OnOut();
  // Also runs after a carried page, for which OnIn showed no web view.
  Outside<WebViewService>().Close();
}

void PanelPopupMoreGame::OnEventEscape() {
  // Escape works only while the close button can be seen, and then takes the same way out.
  if (btnClose->IsActiveInHierarchy()) OnClickClose(*btnClose);
}

void PanelPopupMoreGame::OnClickClose(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  Out();
}
