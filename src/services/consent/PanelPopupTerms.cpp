/*
 * Keeps two check marks and shows the enabled OK button only when both are set. Each change goes
 * through Refresh, which derives all four visible states from the two flags.
 */
#include "services/consent/PanelPopupTerms.h"

#include "base/Settings.h"
#include "engine/widgets/TouchArea.h"
#include "services/web/PanelPopupMoreGame.h"

void PanelPopupTerms::SetOKCallback(Delegate<void(SceneObject&)> handler) {
  // OnAwake doesn't bind this button, so without this call a click on it has no handler from here.
  TouchArea::Of(*_enableOKButton).onClick = std::move(handler);
}

void PanelPopupTerms::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {_tosCheckButton, _ppCheckButton}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupTerms::OnClickCheck};
  }
  for (SceneObject* button : {_tosGoWebButton, _ppGoWebButton}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupTerms::OnClickPage};
  }
}

void PanelPopupTerms::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Each opening starts unchecked, even if the player had ticked both before.
  _isTosCheck = _isPPCheck = false;
  Refresh();
}

void PanelPopupTerms::OnClickCheck(SceneObject& button) {
  // Any button other than the terms one counts as the privacy one.
  bool& isChecked = &button == _tosCheckButton ? _isTosCheck : _isPPCheck;
  isChecked = !isChecked;
  Refresh();
}

void PanelPopupTerms::OnClickPage(SceneObject& button) {
  const std::string site = Settings::Get("publisher_regional_url");
  const char* path = &button == _tosGoWebButton ? "/clause/terms_of_service" : "/clause/privacy_policy";
  PanelPopupMoreGame::OpenClause(site, path);
}

void PanelPopupTerms::Refresh() {
  const bool isAccepted = _isTosCheck && _isPPCheck;
  _tosCheck->SetActive(_isTosCheck);
  _ppCheck->SetActive(_isPPCheck);
  _enableOKButton->SetActive(isAccepted);
  _disableOKButton->SetActive(!isAccepted);
}
