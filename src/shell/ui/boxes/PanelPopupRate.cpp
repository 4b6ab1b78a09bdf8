/*
 * Records each showing of the rating box in the preferences and handles its answers. Every button
 * closes the box, and all but "later" also leave a lasting mark there.
 */
#include "shell/ui/boxes/PanelPopupRate.h"

#include "base/Preferences.h"
#include "core/VersionValues.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/UrlData.h"
#include "shell/ui/boxes/OpenPage.h"

void PanelPopupRate::OnCreate() {
  for (SceneObject* button : {btnRate, btnLater, btnClose}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupRate::OnClickBtn};
  }
}

void PanelPopupRate::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  for (const char* counter : {"RateOpenCnt", "RateVerCnt"})
    Preferences::SetInt(counter, Preferences::GetInt(counter) + 1);
  // Holds the build in which the box was last shown.
  Preferences::SetString("RateVer", VersionValues::BuildVersion);
}

void PanelPopupRate::OnEventEscape() {
  // The back key counts as the close button, so it is a final answer too and sets RateClose.
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

void PanelPopupRate::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(nullptr);
  if (&button == btnRate) OpenPage(UrlData::GetLandingPage());
  if (&button != btnLater) Preferences::SetString("RateClose", "true");
  Out();
}
