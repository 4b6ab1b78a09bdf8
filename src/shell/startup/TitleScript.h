/*
 * Declares the title panel: switches and handler setters for the code that drives the login,
 * private hooks for the panel's life, and references to its scene objects. Its own changing state
 * is the handle of the dots sequence and the flag that guards the offline button.
 */
#pragma once

#include "shell/startup/VersionManager.h"
#include "shell/ui/UIPopupPanel.h"

class Label;
class Sprite;

// The title screen. InitScene tells it when to wait and which buttons to offer.
class TitleScript final : public UIPopupPanel {
 public:
  void Wait(bool enabled);
  // The buttons of the socket login.
  void LoginBtn(bool enabled);
  // The sign-in and offline buttons.
  void GoogleLoginBtn(bool enabled);
  // Does nothing; the offline button is switched together with the Google button in
  // GoogleLoginBtn.
  void OfflineBtn(bool /*enabled*/) {}
  void SetGoogleLoginBtnClick(Delegate<void(SceneObject&)> handler);
  void SetOfflinBtnClick(Delegate<void(SceneObject&)> handler);
  // Arms the offline button again after OnClickBtn has handled a tap on it.
  void SetOfflineBtn() { m_bClick = false; }
  void UpdateDownloadState(VersionManager::VersionType type, float rate);
  void OnClickBtn(SceneObject& button);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEventEscape() override;

  std::vector<Ref<SceneObject>> LoginButtons() const;
  void PlaySound();
  void IvkHideState();
  Sequence AnimateDots();

  Ref<SceneObject> objSetIOS;
  Ref<SceneObject> btnAppleLogin;
  Ref<SceneObject> btnFacebookLogin2;
  Ref<SceneObject> btnGuestLogin2;
  Ref<SceneObject> objSetAOS;
  Ref<SceneObject> btnFacebookLogin;
  Ref<SceneObject> btnGoogleLogin;
  Ref<SceneObject> btnGuestLogin;
  Ref<SceneObject> btnOffline;
  Ref<SceneObject> objWait;
  Ref<Label> labelWait;
  Ref<Sprite> sprProgress;
  Ref<SceneObject> objProgress;
  // Kept from OnEnable so that OnDisable can stop the endless AnimateDots.
  SequenceHandle m_dots;
  bool m_bClick = false;

  COMPONENT(TitleScript, UIPopupPanel, objSetIOS, btnAppleLogin, btnFacebookLogin2, btnGuestLogin2, objSetAOS,
            btnFacebookLogin, btnGoogleLogin, btnGuestLogin, btnOffline, objWait, labelWait, sprProgress, objProgress);
  MESSAGES(PlaySound);
};
