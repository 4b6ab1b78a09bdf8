/*
 * Offers a Facebook login next to playing on as a guest, and reports when linking the account
 * fails. The login button leaves the popup open, and the server's answer arrives later as an
 * AccountAttachResult message; the guest button just closes the popup.
 */
#include "social/friends/PanelPopupFacebookGift.h"

#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "core/messages/LoginRecords.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/MessageBindings.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/network/FacebookInterface.h"

void PanelPopupFacebookGift::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::AccountAttachResult, eMethodSequence::Second, &PanelPopupFacebookGift::OnAccountAttachResult);
}

void PanelPopupFacebookGift::OnAwake() {
  Super::OnAwake();
  TouchArea::Of(*btnLoginFacebook).onClick = {this, &PanelPopupFacebookGift::OnClick};
  TouchArea::Of(*btnPlayGuest).onClick = {this, &PanelPopupFacebookGift::OnClick};
}

void PanelPopupFacebookGift::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  // Stored on each showing, replacing the last value. It is the server's time in ticks, written as
  // text, so the device's clock does not enter into it.
  Preferences::SetString(kShownAtKey, ToText(GlobalData::Instance().GetServerTime().Ticks()));
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_POPUP);
}

// Escape counts as the guest button, and only while that button is visible.
void PanelPopupFacebookGift::OnEventEscape() {
  if (btnPlayGuest->IsActiveInHierarchy()) OnClick(*btnPlayGuest);
}

void PanelPopupFacebookGift::OnClick(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnPlayGuest.Get()) return Out();
  // After the login the server is asked to link the account; the popup stays for another try.
  FacebookInterface::Instance().Login(nullptr);
}

void PanelPopupFacebookGift::OnAccountAttachResult(const Pack_AttachResult& packet) {
  // Success shows nothing and does not close the popup here.
  if (packet.code == ErrCode::ErrorNone) return;
  auto* box = PopupUI::Instance().GetPanel<PanelPopupMessage>("PanelPopupNetMsg");
  // The error code goes into the box as text beside the message. The callback is empty, so nothing
  // in this popup runs when the box is answered.
  box->SetData(CommonDefines::MessageType::OK, Localization::Get("MessageBox_FacebookLoginError"), ToText(packet.code),
               PanelPopupMessage::Callback{});
  UIPopupPanelManager::PlayTopPopup(box, UIPopupPanelManager::kTopError);
  SoundManager::Instance().PlaySE(AttachedSoundData::UI_NOTIFICATION);
}
