/*
 * Fills and shows the level notice in one of two forms, chosen by whether the game is in net play.
 * SetData picks the texts and OnIn the profile block and the button, each reading IsNetPlay for
 * itself, so both must see the same state. Show sets the texts first and then plays the popup.
 */
#include "lobby/saga/PanelPopupSagaLock.h"

#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "play/phases/BasePhase.h"
#include "play/phases/PhaseManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/profile/UIObjectProfileBase.h"

void PanelPopupSagaLock::Show(int level) {
  auto* popup = PopupUI::Instance().GetPanel<PanelPopupSagaLock>("PanelPopupSagaLock");
  popup->SetData(level);
  UIPopupPanelManager::PlayPopup(popup);
}

void PanelPopupSagaLock::SetData(int level) {
  // In net play the level is put into both texts; the offline terms are fixed and leave it unused.
  if (GlobalData::Instance().IsNetPlay()) {
    labelLicense->SetText(Format(Localization::Get("SagaLock_Level"), level));
    labelInfo->SetText(Format(Localization::Get("SagaLock_Info"), level));
  } else {
    labelLicense->SetTerm("SagaLock_Level_offline");
    labelInfo->SetTerm("SagaLock_Info_offline");
  }
}

void PanelPopupSagaLock::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button : {btnClose, btnPvpSet, btnOffline}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupSagaLock::OnClickBtn};
  }
}

void PanelPopupSagaLock::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  scriptProfile->SetData(UserManager::Instance().LocalUser());
  const bool isNetPlay = GlobalData::Instance().IsNetPlay();
  btnPvpSet->SetActive(isNetPlay);
  objProfile->SetActive(isNetPlay);
  btnOffline->SetActive(!isNetPlay);
  objProfileOffline->SetActive(!isNetPlay);
}

void PanelPopupSagaLock::OnEventEscape() {
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

// Close is the remaining case. The other two buttons leave through a phase change or a restart,
// and the PvP mode is set before its phase is entered.
void PanelPopupSagaLock::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnPvpSet) {
    GlobalData::Instance().game_mode = CommonDefines::GameMode::PvP_Match;
    PhaseManager::Required().ChangePhase(CommonDefines::Phase::PvPSelect);
  } else if (&button == btnOffline) {
    BasePhase::ResetApplication();
  } else {
    Out();
  }
}
