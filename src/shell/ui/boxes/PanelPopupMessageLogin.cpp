/*
 * Puts the given text into the login box and lets its OK button close the box.
 */
#include "shell/ui/boxes/PanelPopupMessageLogin.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"

void PanelPopupMessageLogin::SetLabel(std::string_view label) { labelMsg->SetText(label); }

void PanelPopupMessageLogin::OnCreate() {
  TouchArea::Of(*btnOk).onClick = {this, [this](SceneObject&) { Out(); }};
}
