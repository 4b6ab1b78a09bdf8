/*
 * Shows the settings popup and carries out its buttons and switches. OnAwake wires the clicks, and
 * OnIn fills the switches, labels and covers from saved options, the consent value and the login
 * state. A switch goes from OnClickToggle to SwitchOptionData, which saves the flipped value,
 * shows it, tells the sound and vibration managers and, for some options, sends a request.
 * Targeted advertising follows the consent in GlobalData instead of the saved flag, and an answer
 * can switch it off again in OnPrivacyPolicyUpdateResult.
 */
#include "services/options/PanelPopupOption.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Http.h"
#include "base/Preferences.h"
#include "base/Settings.h"
#include "core/AppInfo.h"
#include "core/CommonDefines.h"
#include "core/GlobalData.h"
#include "core/account/AccountManager.h"
#include "core/messages/LoginRecords.h"
#include "economy/store/InAppManager.h"
#include "engine/input/Device.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchArea.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MessageBindings.h"
#include "play/phases/PhaseManager.h"
#include "play/phases/PhaseTutorial.h"
#include "services/signin/AppleInterface.h"
#include "services/web/PanelPopupMoreGame.h"
#include "shell/assets/IngameAssetsLoader.h"
#include "shell/sound/HapticManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/VibratorAndroid.h"
#include "shell/startup/UrlData.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/network/FacebookInterface.h"

using LocalData::DataType;
using Type = PanelPopupOption::OptionDataType;

namespace {

constexpr std::string_view kAppleKey = "platform_apple";
constexpr std::string_view kSupportMailSetting = "support_mail";
constexpr float kTutorialDelay = 0.1f;

std::string RegionalSite() { return Settings::Get("publisher_regional_url"); }

// Any stored text under the key counts as linked.
bool IsAppleLinked() { return !Preferences::GetString(kAppleKey).empty(); }

}  // namespace

void PanelPopupOption::OptionData::Activate(bool on) const {
  objActivated->SetActive(on);
  objInactivated->SetActive(!on);
}

// Maps a switch to the key its value is saved under. A new option needs a case here, or it would
// be read and saved under None.
LocalData::DataType PanelPopupOption::KeyOf(OptionDataType type) {
  switch (type) {
    case Type::SoundVoiceEff: return DataType::SoundVoiceEffects;
    case Type::IngameBGM: return DataType::InGameMusic;
    case Type::LobbyBGM: return DataType::LobbyMusic;
    case Type::Vibration: return DataType::Vibration;
    case Type::HighQuality: return DataType::HighQuality;
    case Type::NotiFriendOnline: return DataType::NotiFriendOnline;
    case Type::ShowMyOnline: return DataType::ShowMyOnline;
    case Type::TargetAdvertisement: return DataType::TargetedAdvertisement;
  }
  // Reached only by a number outside the enum, such as one cast from an index past 7.
  return DataType::None;
}

std::string PanelPopupOption::MailSubject() {
  const bool isAndroid = InAppManager::GetStoreType() == ZelmoCommon::eStoreType::eStoreType_Android;
  return Format("[{0}][{1}][{2}]", isAndroid ? "AOS" : "IOS", CommonDefines::GetVersionString(),
                AccountManager::Instance().PID());
}

void PanelPopupOption::BindMessages(MessageBindings& bind) const {
  Super::BindMessages(bind);
  bind.On(GS2CProtocol::AccountAttachResult, eMethodSequence::Second, &PanelPopupOption::OnAttachResult);
  bind.On(GS2CProtocol::PrivacyPolicyUpdateResult, eMethodSequence::Second,
          &PanelPopupOption::OnPrivacyPolicyUpdateResult);
}

void PanelPopupOption::OnAwake() {
  Super::OnAwake();
  for (SceneObject* button :
       {btnClose.Get(), btnFacebookLogin.Get(), btnFacebookLogin2.Get(), btnAppleLogin.Get(), btnMoreGames.Get(),
        btnMoreInfo.Get(), btnPrivacy.Get(), btnTerms.Get(), btnLanguage.Get(), btnCredit.Get(), btnPlayTuto.Get(),
        btnSupport.Get(), btnDelete.Get()}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupOption::OnClickBtn};
  }
  for (const OptionData& toggle : optionData) {
    TouchArea::Of(*toggle.btnObj).onClick = {this, &PanelPopupOption::OnClickToggle};
  }
}

void PanelPopupOption::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  GlobalData& global = GlobalData::Instance();
  LocalData::SaveInt(DataType::New_Option, global.new_option_cnt);
  RefreshLoginLabels();
  for (size_t i = 0; i < optionData.size(); ++i) {
    const auto type = static_cast<Type>(i);
    // Consent is held in GlobalData, so that switch ignores the saved flag here; the other seven
    // count as on until something is saved.
    const bool on = type == Type::TargetAdvertisement ? global.privacy_policy == GlobalData::kConsentAccepted
                                                      : LocalData::LoadBool(KeyOf(type), true);
    optionData[i].Activate(on);
  }
  labelVersion->SetText(CommonDefines::GetVersionString());
  // Exactly one of the two sets shows, chosen by whether Apple login is in use.
  objSetIOS->SetActive(CommonDefines::isAppleLogin());
  objSetAOS->SetActive(!CommonDefines::isAppleLogin());
  const bool facebook = FacebookInterface::IsLoggedIn();
  objFacebookLoginCover->SetActive(facebook);
  objFacebookLogin2Cover->SetActive(facebook);
  objAppleLoginCover->SetActive(IsAppleLinked());
  objCover->SetActive(!facebook);
}

// The login state can change after OnIn, so the labels are read again here; the covers are set
// only in OnIn.
void PanelPopupOption::OnFocus() {
  Super::OnFocus();
  RefreshLoginLabels();
}

void PanelPopupOption::OnEventEscape() {
  // Escape acts as the close button, sound included, and does nothing while that button is hidden.
  if (btnClose->IsActiveInHierarchy()) OnClickBtn(*btnClose);
}

void PanelPopupOption::RefreshLoginLabels() {
  const std::string_view facebook =
      FacebookInterface::IsLoggedIn() ? "Option_Account_Login" : "Option_Account_Facebook";
  labelFacebookLogin->SetTerm(facebook);
  labelFacebookLogin2->SetTerm(facebook);
  labelAppleLogin->SetTerm(IsAppleLinked() ? "Logined_BtnApple" : "Login_BtnApple");
}

void PanelPopupOption::OnAttachResult(const Pack_AttachResult& packet) {
  if (packet.code == ErrCode::ErrorNone) return;  // the account frame restarts the game
  auto* box = PopupUI::Instance().GetPanel<PanelPopupMessage>("PanelPopupNetMsg");
  if (!box) return;
  // The name of the error code doubles as the key of its text, so each code that can arrive here
  // needs a term of that name.
  box->SetData(CommonDefines::MessageType::OK, Localization::Get("MessageBox_FacebookLoginError"),
               Localization::Get(EnumName(packet.code)), PanelPopupMessage::CallbackVoid());
  UIPopupPanelManager::PlayTopPopup(box, UIPopupPanelManager::kTopError);
}

void PanelPopupOption::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet) {
  const GlobalData& global = GlobalData::Instance();
  // Only a successful answer in gatekeeper mode matters here; SwitchOptionData sets that mode
  // before it asks for consent.
  if (packet.code != ErrCode::ErrorNone || global.show_policy_type != GlobalData::ShowPolicyType::GateKeeper) return;
  if (packet.updateOptionValue == GlobalData::kConsentDeclined) {
    // This is index 7, so optionData must hold all eight entries. An accepted answer needs no
    // change, as SwitchOptionData has already shown the switch on.
    optionData[static_cast<size_t>(Type::TargetAdvertisement)].Activate(false);
  }
}

void PanelPopupOption::OnClickBtn(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  PopupUI& popups = PopupUI::Instance();
  if (&button == btnClose) return Out();
  if (&button == btnFacebookLogin || &button == btnFacebookLogin2) return FacebookInterface::Instance().CheckLogin();
  if (&button == btnAppleLogin) return AppleInterface::Instance().CheckLogin();
  if (&button == btnMoreGames) return PanelPopupMoreGame::Open(UrlData::GetBrackwellUrl_MoreGames());
  if (&button == btnMoreInfo) return ShowAbout();
  if (&button == btnPrivacy) return PanelPopupMoreGame::OpenClause(RegionalSite(), "/clause/privacy_policy");
  if (&button == btnTerms) return PanelPopupMoreGame::OpenClause(RegionalSite(), "/clause/terms_of_service");
  if (&button == btnSupport) return SendMail();
  if (&button == btnPlayTuto) return UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupTutorial"));
  if (&button == btnCredit) return UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupCredit"));
  if (&button == btnDelete) return UIPopupPanelManager::PlayPopup(popups.GetPanel("PanelPopupDeleteAccount"));
  // btnLanguage: the layout opens the language popup
}

void PanelPopupOption::OnClickToggle(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  // The position found is the option itself, so the entries must stand in the enum's order: a hit
  // at index 3 is Vibration.
  const auto found = std::ranges::find(optionData, &button, [](const OptionData& data) { return data.btnObj.Get(); });
  if (found != optionData.end()) SwitchOptionData(static_cast<int>(found - optionData.begin()));
}

void PanelPopupOption::SwitchOptionData(int index) {
  // The method is public, so an index from outside is checked before it is cast and used.
  if (index < 0 || index >= static_cast<int>(optionData.size())) return;
  const auto type = static_cast<Type>(index);
  const DataType key = KeyOf(type);
  // The default must match the one in OnIn: with nothing saved the switch shows on, and the first
  // press then stores false.
  const bool value = !LocalData::LoadBool(key, true);
  LocalData::SaveBool(key, value);
  optionData[index].Activate(value);

  SoundManager::Instance().SetOptionValue(key, value);
  // These calls run for every option, not only for vibration. The vibrator may not exist, hence
  // the null check.
  if (auto* vibrator = VibratorAndroid::Instance_noneCreate()) vibrator->Init();
  HapticManager::Instance().CheckEnabled();

  GlobalData& global = GlobalData::Instance();
  switch (type) {
    case Type::HighQuality: PanelPopupMessage::ShowOk({}, Localization::Get("PopUp_High_Performance")); break;
    case Type::NotiFriendOnline:
      AccountNetworkFrame::Instance().RequestUpdateUserConfig(
          CommonDefines::EUserConfigType::EnableNotifySocialFriendOnlineState, value);
      break;
    case Type::ShowMyOnline:
      AccountNetworkFrame::Instance().RequestUpdateUserConfig(CommonDefines::EUserConfigType::EnableNotifyMyOnlineState,
                                                              value);
      break;
    case Type::TargetAdvertisement:
      // The flip above may have shown the switch off, so both branches put it back on. From
      // declined, consent is requested and the switch is on before the answer arrives. From
      // accepted, it stays on while the popup is open, and a declined answer can then switch it
      // off in OnPrivacyPolicyUpdateResult. Another consent value leaves the flipped state as it
      // is.
      if (global.privacy_policy == GlobalData::kConsentDeclined) {
        Preferences::SetInt("privacy_policy_limit_count", 0);
        global.show_policy_type = GlobalData::ShowPolicyType::GateKeeper;
        AccountNetworkFrame::Instance().RequestPrivacyPolicyUpdate(GlobalData::kConsentAccepted);
        optionData[index].Activate(true);
      } else if (global.privacy_policy == GlobalData::kConsentAccepted) {
        optionData[index].Activate(true);
        UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupTargetedAdGateKeeper"));
      }
      break;
    // The three sound options and vibration need nothing beyond the calls above.
    default: break;
  }
}

// Without the publisher's page, the game tells about itself with its credits.
void PanelPopupOption::ShowAbout() {
  const std::string address = UrlData::GetBrackwellInfoUrl();
  if (!address.empty()) return PanelPopupMoreGame::Open(address);
  UIPopupPanelManager::PlayPopup(PopupUI::Instance().GetPanel("PanelPopupCredit"));
}

void PanelPopupOption::SendMail() {
  const std::string address = Settings::Get(kSupportMailSetting);
  if (address.empty()) return PanelPopupMessage::ShowOk({}, Localization::Get("Option_SupportNone"));
  // The subject contains brackets, which a link's query cannot carry as they are, so it is
  // escaped.
  Device::Current().openLink(Format("mailto:{0}?subject={1}", address, Http::Escape(MailSubject())));
}

// Runs in three steps: the field is loaded, OnAimFieldLoaded waits for kTutorialDelay, and
// StartAimSensitivity changes the phase. m_loader is a member, so it is still there when the
// callback arrives.
void PanelPopupOption::SetAimSensitivity() {
  PhaseTutorial::PreloadEnv(m_loader, {this, &PanelPopupOption::OnAimFieldLoaded});
}

void PanelPopupOption::OnAimFieldLoaded(const std::string& /*scene*/) {
  Invoke(&PanelPopupOption::StartAimSensitivity, kTutorialDelay);
}

void PanelPopupOption::StartAimSensitivity() {
  PhaseManager::Required().ChangePhase(CommonDefines::Phase::Tutorial, CommonDefines::TutorialType::AimSensitivity);
}
