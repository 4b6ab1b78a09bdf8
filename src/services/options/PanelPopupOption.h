/*
 * Declares the settings popup, whose eight switches are tied to their options by position alone.
 * The same number serves as an OptionDataType value, as an index into optionData and as the
 * argument of SwitchOptionData, and KeyOf turns it into the key for storage. Clicks arrive through
 * OnClickBtn and OnClickToggle, and server answers through the two handlers that BindMessages
 * registers. The aim replay runs apart from these, through m_loader and its callback.
 */
#pragma once

#include <string>
#include <vector>

#include "base/Enum.h"
#include "core/LocalData.h"
#include "shell/assets/IngameAssetsLoader.h"
#include "shell/ui/UINetPopupPanel.h"

class Label;
struct Pack_AttachResult;
struct Pack_PrivacyPolicyUpdateResult;

// The player's settings, the account links, the publisher's pages, the tutorial replay, support, credits and the way
// to delete the account.
class PanelPopupOption final : public UINetPopupPanel {
 public:
  // Also the toggle's place in optionData.
  NESTED_ENUM(OptionDataType, SoundVoiceEff, IngameBGM, LobbyBGM, Vibration, HighQuality, NotiFriendOnline,
              ShowMyOnline, TargetAdvertisement);
  // Must equal the number of names in OptionDataType.
  static constexpr int kToggleCount = 8;

  // One switch: the button to press and two objects, of which Activate shows one and hides the
  // other.
  struct OptionData {
    Ref<SceneObject> btnObj;
    Ref<SceneObject> objActivated;
    Ref<SceneObject> objInactivated;
    void Activate(bool on) const;
    FIELDS(btnObj, objActivated, objInactivated);
  };

  static LocalData::DataType KeyOf(OptionDataType type);
  // "[AOS][version][player id]".
  static std::string MailSubject();

  // Flips the saved value of the option at this place and applies it; an index outside optionData
  // is ignored.
  void SwitchOptionData(int index);
  // Replays the tutorial of the aim's sensitivity. No button calls it.
  void SetAimSensitivity();

  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnEventEscape() override;

  // Shows a message for a failed link; success is left to the account frame.
  void OnAttachResult(const Pack_AttachResult& packet);
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet);
  void OnClickBtn(SceneObject& button);
  void OnClickToggle(SceneObject& button);
  void RefreshLoginLabels();
  void ShowAbout();
  void SendMail();
  void OnAimFieldLoaded(const std::string& scene);
  void StartAimSensitivity();

  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnFacebookLogin;
  Ref<SceneObject> btnFacebookLogin2;
  Ref<Label> labelFacebookLogin;
  Ref<Label> labelFacebookLogin2;
  Ref<SceneObject> objFacebookLoginCover;
  Ref<SceneObject> objFacebookLogin2Cover;
  Ref<SceneObject> btnAppleLogin;
  Ref<Label> labelAppleLogin;
  Ref<SceneObject> objAppleLoginCover;
  Ref<SceneObject> objSetIOS;
  Ref<SceneObject> objSetAOS;
  Ref<SceneObject> btnMoreGames;
  Ref<SceneObject> btnMoreInfo;
  Ref<SceneObject> btnPrivacy;
  Ref<SceneObject> btnTerms;
  Ref<SceneObject> btnLanguage;
  Ref<SceneObject> btnCredit;
  Ref<SceneObject> btnPlayTuto;
  Ref<SceneObject> btnSupport;
  Ref<SceneObject> btnDelete;
  Ref<Label> labelVersion;
  Ref<SceneObject> objCover;
  OptionalRef<SceneObject> objTargetedAd;
  OptionalRef<SceneObject> objHighQuality;
  OptionalRef<SceneObject> objInfo;
  // Must follow the order of OptionDataType, so entry 0 is SoundVoiceEff and entry 7 is
  // TargetAdvertisement.
  std::vector<OptionData> optionData;

  IngameAssetsLoader m_loader;

  COMPONENT(PanelPopupOption, UINetPopupPanel, btnClose, btnFacebookLogin, btnFacebookLogin2, labelFacebookLogin,
            labelFacebookLogin2, objFacebookLoginCover, objFacebookLogin2Cover, btnAppleLogin, labelAppleLogin,
            objAppleLoginCover, objSetIOS, objSetAOS, btnMoreGames, btnMoreInfo, btnPrivacy, btnTerms, btnLanguage,
            btnCredit, btnPlayTuto, btnSupport, btnDelete, labelVersion, objCover, objTargetedAd, objHighQuality,
            objInfo, optionData);
};
