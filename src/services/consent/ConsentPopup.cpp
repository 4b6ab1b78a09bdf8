/*
 * Gives the privacy popups their shared button, link and answer handling. Bind sets the click
 * handler that Press later calls for the back key, so a button must be bound before it is pressed.
 */
#include "services/consent/ConsentPopup.h"

#include "base/Http.h"
#include "base/Settings.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "services/web/PanelPopupMoreGame.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/boxes/OpenPage.h"

namespace {

// A link that is only a path lies on the publisher's mobile site, so the texts need not know its host.
std::string AddressOf(const std::string& link) {
  if (Http::IsWebAddress(link)) return link;
  const std::string site = Settings::Get("publisher_mobile_url");
  // Empty when no site is set or the link doesn't start with a slash; the caller then looks for a
  // carried page.
  return site.empty() || !link.starts_with('/') ? "" : site + link;
}

}  // namespace

void ConsentPopup::Bind(SceneObject& button, Delegate<void()> action) {
  // Replaces the click handler that the button had.
  TouchArea::Of(button).onClick = [action](SceneObject& sender) {
    SoundManager::Instance().PlayBtnSE(sender);
    action();
  };
}

void ConsentPopup::BindLinks(SceneObject& area, Label& label) {
  const auto openLink = [&label] {
    const std::string link = label.LinkAt(TouchArea::TouchPosition());
    if (link.empty()) return;
    const std::string address = AddressOf(link);
    // A carried page is tried only without a web address. If there is none either, OpenPage gets
    // the empty address.
    if (address.empty() && PanelPopupMoreGame::OpenCarried(link)) return;
    OpenPage(address);
  };
  Bind(area, {&label, openLink});
}

void ConsentPopup::Press(SceneObject& button) {
  if (button.IsActiveInHierarchy()) TouchArea::Of(button).onClick(button);
}

void ConsentPopup::SendAndClose(int16_t consent) {
  AccountNetworkFrame::Instance().RequestPrivacyPolicyUpdate(consent);
  Out();
}
