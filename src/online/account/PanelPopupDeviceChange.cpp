/*
 * Sends both buttons to one handler, which plays the click sound and then either quits or runs the
 * delegate given through SetDeviceChangeClickEvent.
 */
#include "online/account/PanelPopupDeviceChange.h"

#include "base/Format.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"

void PanelPopupDeviceChange::OnCreate() {
  Super::OnCreate();
  TouchArea::Of(*_btnDeviceChange).onClick = {this, &PanelPopupDeviceChange::OnClick};
  TouchArea::Of(*_btnQuit).onClick = {this, &PanelPopupDeviceChange::OnClick};
}

void PanelPopupDeviceChange::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  _labelDesc->SetText(Format(Localization::Get("Account_Replace_Body"), 0, 0, 0));
}

void PanelPopupDeviceChange::OnClick(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  // The buttons are told apart by address, so any button other than _btnQuit wired to this handler
  // would start the device change.
  if (_btnQuit == &button) {
    Engine::Quit();
  } else {
    _deviceChangeClickEvent();
  }
}
