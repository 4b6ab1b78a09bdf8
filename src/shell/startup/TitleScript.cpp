/*
 * Runs the title screen's login buttons, waiting notice and download bar. OnCreate sends the taps
 * on the login buttons to OnClickBtn, hides the bar and shows one of two button sets, depending on
 * whether Apple login is in use. The Google and offline buttons get their handlers from outside
 * through their setters. Enabling the panel starts the moving dots and disabling it stops them.
 */
#include "shell/startup/TitleScript.h"

#include "core/AppInfo.h"
#include "core/GlobalData.h"
#include "core/ScreenSleep.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchArea.h"
#include "online/session/Authenticator.h"
#include "play/phases/BasePhase.h"
#include "services/signin/AppleInterface.h"
#include "shell/sound/SoundManager.h"
#include "social/network/FacebookInterface.h"

namespace {

constexpr int kMostDots = 3;
constexpr float kDotTime = 1;
constexpr float kProgressLingerTime = 1;

}  // namespace

void TitleScript::Wait(bool enabled) {
  objWait->SetActive(enabled);
  labelWait->Node().SetActive(enabled);
}

void TitleScript::LoginBtn(bool enabled) {
  for (SceneObject* button : LoginButtons()) button->SetActive(enabled);
}

void TitleScript::GoogleLoginBtn(bool enabled) {
  btnGoogleLogin->SetActive(enabled);
  btnOffline->SetActive(enabled);
}

void TitleScript::SetGoogleLoginBtnClick(Delegate<void(SceneObject&)> handler) {
  TouchArea::Of(*btnGoogleLogin).onClick = std::move(handler);
}

void TitleScript::SetOfflinBtnClick(Delegate<void(SceneObject&)> handler) {
  TouchArea::Of(*btnOffline).onClick = std::move(handler);
}

void TitleScript::UpdateDownloadState(VersionManager::VersionType type, float rate) {
  // VersionManager sends None when its queue has ended. The bar then stays for
  // kProgressLingerTime, and cancelling first makes a second None restart that delay.
  if (type == VersionManager::VersionType::None) {
    CancelInvoke(&TitleScript::IvkHideState);
    return Invoke(&TitleScript::IvkHideState, kProgressLingerTime);
  }
  objProgress->SetActive(true);
  sprProgress->SetFillAmount(rate);
}

void TitleScript::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  if (&button == btnGuestLogin || &button == btnGuestLogin2) {
    Authenticator::Instance().ConnectPing(true);
  } else if (&button == btnFacebookLogin || &button == btnFacebookLogin2) {
    FacebookInterface::Instance().Login(nullptr);
  } else if (&button == btnAppleLogin) {
    AppleInterface::Instance().Login();
  } else if (&button == btnOffline && !std::exchange(m_bClick, true)) {
    // The exchange sets m_bClick while testing it, so a second tap does not get here until
    // SetOfflineBtn has cleared the flag.
    BasePhase::ResetApplication();
    GlobalData::Instance().game_mode = CommonDefines::GameMode::Offline;
  }
}

void TitleScript::OnCreate() {
  Utility::ScreenSleepTimeOut(false);
  for (SceneObject* button : LoginButtons()) TouchArea::Of(*button).onClick = {this, &TitleScript::OnClickBtn};
  IvkHideState();
  objSetAOS->SetActive(!CommonDefines::isAppleLogin());
  objSetIOS->SetActive(CommonDefines::isAppleLogin());
}

void TitleScript::OnEnable() { m_dots = StartSequence(AnimateDots()); }

void TitleScript::OnDisable() {
  Super::OnDisable();
  m_dots.Stop();
}

void TitleScript::OnEventEscape() {
  // Escape does nothing while this button is hidden, whether by itself, as after LoginBtn(false),
  // or through a parent.
  if (!btnFacebookLogin->IsActiveInHierarchy()) return;
  BasePhase::PopupQuit(CommonDefines::MessageType::OKCANCEL, Localization::Get("MessageBox_ExitTitle"),
                       Localization::Get("MessageBox_Exit"));
}

std::vector<Ref<SceneObject>> TitleScript::LoginButtons() const {
  // Both platform sets are included, whichever is showing. btnGoogleLogin and btnOffline are left
  // out because GoogleLoginBtn switches them and their handlers are set separately.
  return {btnFacebookLogin, btnGuestLogin, btnAppleLogin, btnFacebookLogin2, btnGuestLogin2};
}

void TitleScript::PlaySound() {
  SoundManager::Instance().PlaySE(AttachedSoundData::SE_TITLE);
  SoundManager::Instance().PlayBGM(AttachedSoundData::BGM_LOBBY, 1);
}

void TitleScript::IvkHideState() {
  // Emptied as well as hidden, so the old length does not show when the bar comes back.
  sprProgress->SetFillAmount(0);
  objProgress->SetActive(false);
}

Sequence TitleScript::AnimateDots() {
  // Counts 1, 2, 3 and then 3 % 3 + 1 = 1 again. The loop has no end of its own, so OnDisable must
  // stop it.
  for (int dots = 1;; dots = dots % kMostDots + 1) {
    labelWait->SetText(Localization::Get("Network_Connect") + std::string(dots, '.'));
    co_await Seconds(kDotTime);
  }
}
