/*
 * Opens the named panel on a new level when clicked; an unknown name yields null, which PlayPopup
 * ignores.
 */
#include "shell/ui/OpenPanelButton.h"

#include "engine/archives/Resources.h"
#include "engine/scene/Template.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

void OpenPanelButton::OnClick() {
  Button::OnClick();
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel(panel));
}

// Asks for the template even when the scene already holds such a panel.
void OpenPanelButton::Validate() const {
  if (!Resources::Load<Template>(PopupUI::MakeResourcesPath(panel))) {
    throw std::runtime_error("there is no panel \"" + panel + "\"");
  }
}
