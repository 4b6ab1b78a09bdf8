/*
 * Drives the title through a chain of states. SetState stores the next state and starts a sequence
 * that waits and then lets RunState begin that state's work; where the work ends in a callback,
 * the callback calls SetState again, and until then the title stands still. Init hooks up the
 * events before it sets the first state, and OnDestroy unhooks them. Two mode fields steer the
 * road: game_mode, tested once the local resources are loaded, skips terms and login, while
 * game_mode2 records an offline choice made at the login.
 */
#include "shell/startup/InitScene.h"

#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/VersionValues.h"
#include "core/account/AccountManager.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/analytics/LogManager.h"
#include "core/tables/TableManager.h"
#include "economy/store/InAppManager.h"
#include "engine/render/Graphics.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/NetworkManager.h"
#include "online/account/PanelPopupDeviceChange.h"
#include "online/session/MatchNetworkFrame.h"
#include "play/phases/BasePhase.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GoogleAnalytics.h"
#include "services/consent/PanelPopupTerms.h"
#include "services/signin/SocialManager.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/TitleScript.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupOfflineMode.h"

namespace {

using CommonDefines::GameMode;
using LogManager::eEventType;

constexpr std::chrono::milliseconds kHeldTitle{2000};  // the lobby lets go of the frame once it has started
constexpr int kDefaultItems[] = {1, 501, 1001, 1501};  // bow, arrow, scope, arm

void InitMessageFrames() {
  AccountNetworkFrame::Instance().Init();
  MatchNetworkFrame::Instance().Init();
}

}  // namespace

void InitScene::SetState(State next, float delay) {
  m_nextState = next;
  StartSequence(RunStateAfter(delay));
}

// False leaves the mode alone instead of clearing it, so an offline mode set before the scene
// began lasts through this step.
void InitScene::SetMaintenanceState(bool offline) {
  if (offline) GlobalData::Instance().game_mode = GameMode::Offline;
  SetState(State::CheckVersion, 0);
}

void InitScene::InitLoginData() {
  for (const int item : kDefaultItems) UserManager::LocalPlayer()->AddItem(item, 0);
}

// The test lets OnDestroy call this even if Init never ran.
void InitScene::ReleaseListener() {
  if (Listener().IsInitialized()) Listener().RemoveListener();
}

// An offline mode that is already set survives, and the ads are then not initialised from here.
// Any other mode starts again from None.
void InitScene::OnCreate() {
  if (GlobalData::Instance().game_mode == GameMode::Offline) return;
  GlobalData::Instance().game_mode = GameMode::None;
  AdsManager::Instance().Init();
}

void InitScene::OnStart() {
  Graphics::ReleaseFrame();  // the screen held through a restart
  GoogleAnalytics::SendEvent("User", "StartGame", VersionValues::BuildVersion);
  Init();
}

// Takes back what Init set up. The event entries must name the same object and method pairs that
// Init added.
void InitScene::OnDestroy() {
  VersionManager::Instance().SetCallback(nullptr);
  ReleaseListener();
  InAppManager::OnCheckInventoryCompleteEvent() -= {this, &InitScene::OnInvenCheckComplete};
  InAppManager::OnConsumeCompleteEvent() -= {this, &InitScene::SetNextInappProduct};
  UIPopupPanelManager::CloseAll(true);
}

// The callbacks and the listener are in place before the first SetState, so that no step can run
// ahead of them.
void InitScene::Init() {
  LogManager::SendLog(eEventType::LoadingScreen);
  TableManager::Clear();
  VersionManager::Instance().SetCallback({scriptTitle.Get(), &TitleScript::UpdateDownloadState});
  m_check_vserver_count = 0;
  UIPopupPanelManager::Play(PopupUI::Instance().GetPanel("Title"));
  InAppManager::OnCheckInventoryCompleteEvent() += {this, &InitScene::OnInvenCheckComplete};
  InAppManager::OnConsumeCompleteEvent() += {this, &InitScene::SetNextInappProduct};
  InitListener();
  SetState(State::CheckMaintanence, 0);
}

// Each change of state puts the title back to waiting and hides both login buttons. A state that
// needs the player must therefore undo this itself, as OnSignedIn and OnRegistResult do.
Sequence InitScene::RunStateAfter(float delay) {
  scriptTitle->Wait(true);
  scriptTitle->LoginBtn(false);
  scriptTitle->GoogleLoginBtn(false);
  co_await Seconds(delay);
  RunState();
}

void InitScene::RunState() {
  switch (m_nextState) {
    // Asks no page: the road passes straight on to CheckVersion.
    case State::CheckMaintanence: return SetMaintenanceState(false);
    case State::CheckVersion: return CheckVersion();
    case State::Connect: InitMessageFrames(); return MakeServerSelectPopup();
    case State::Terms: return ShowTerms();
    case State::SocialLogin:
      SocialManager::Instance().Init();
      return SocialManager::Instance().SignInWithGoogle({this, &InitScene::OnSignedIn});
    case State::Login:
      GlobalData::Instance().game_mode2 = GameMode::None;  // or the login would fill the offline saga record
      return NetworkManager::Instance().Login({this, &InitScene::OnLoggedIn});
    case State::CheckDevice: return CheckDevice();
    case State::PrivacyPolicy: return CheckPrivacyPolicy();
    case State::Load: return Load();
    case State::CheckInApps: return CheckInApps();
    case State::ProcessInAppItems:
      // With purchases to restore, the sequence calls OnRePurchaseProcessEnd when it is done. With
      // none it never starts, so the call is made here; either way the road goes on once.
      if (!CheckExistProductsToConsume({this, &InitScene::OnRePurchaseProcessEnd})) OnRePurchaseProcessEnd();
      return;
    case State::End: return SetState(State::NextScene, 0);
    case State::NextScene: return LeaveTitle();
    case State::None:
    case State::CheckPatch:
    case State::Patch:
    case State::PatchEnd: return;
  }
}

// The title stays on the screen as it was while the lobby is built, and its own large pictures leave the card first,
// so that they and the map's are never there together.
void InitScene::LeaveTitle() {
  Graphics::HoldFrame(kHeldTitle);
  Scenes::Load(EnumName(CommonDefines::Scenes::Main));
}

void InitScene::CheckVersion() {
  scriptTitle->SetOfflineBtn();
  // Read before the load and handed to the callback, which thus follows the mode that held when
  // loading began.
  const bool isOffline = GlobalData::Instance().game_mode == GameMode::Offline;
  // Connect also does this, but the road through Terms never passes it.
  InitMessageFrames();
  VersionManager::Instance().LoadLocalResourceData(
      {this, [this, isOffline](bool isSuccess) { OnLocalResourcesLoaded(isSuccess, isOffline); }});
}

void InitScene::OnLocalResourcesLoaded(bool isSuccess, bool isOffline) {
  // No state is set after this error, so the road ends here.
  if (!isSuccess) return BasePhase::ProcessError("Error", "Can't Load Local Resources");
  ResourceManager::Instance().Initialize();
  // The default items are added first, so that ValidateItems sees them too.
  InitLoginData();
  UserManager::LocalPlayer()->ValidateItems();
  InAppManager::Instance().Clear();
  if (isOffline) return SetState(State::NextScene, 0);
  SetState(State::Terms, kStepPause);
}

void InitScene::ShowTerms() {
  // An account that already has a nonzero PID is not shown the terms again.
  if (AccountManager::Instance().PID() != 0) return SetState(State::SocialLogin, kStepPause);
  const Ref terms = PopupUI::Instance().GetPanel<PanelPopupTerms>("PanelPopupTerms");
  terms->SetOKCallback({this, [this, terms](SceneObject&) {
                          LogManager::SendLog(eEventType::ImportantTermsandConditions);
                          SetState(State::SocialLogin, kStepPause);
                          terms->OutNow();
                        }});
  UIPopupPanelManager::PlayPopup(terms);
}

// A failed sign-in sets no state: the title waits for one of two buttons. The login button runs
// SocialLogin again, which leads back here, and the offline button goes straight to NextScene.
void InitScene::OnSignedIn(bool isSignedIn) {
  if (isSignedIn) return SetState(State::Login, kStepPause);
  scriptTitle->Wait(false);
  scriptTitle->GoogleLoginBtn(true);
  LogManager::SendLog(eEventType::Login_selection);
  scriptTitle->SetGoogleLoginBtnClick({this, [this](SceneObject& button) {
                                         SoundManager::Instance().PlayBtnSE(button);
                                         SetState(State::SocialLogin, kStepPause);
                                       }});
  scriptTitle->SetOfflinBtnClick({this, &InitScene::GoOffline});
}

// A failed login offers offline play and sets no state, so only the popup's button leads on from
// here.
void InitScene::OnLoggedIn(bool isLoggedIn) {
  if (!isLoggedIn) {
    OfferOffline();
    return Debug::Log("로그인 실패");
  }
  GlobalData::Instance().game_mode2 = GameMode::None;
  SetState(State::CheckDevice, kStepPause);
  LogManager::SendLog(eEventType::Login_with_Google_Play_Account);
}

// Compares the device linked to the account with this one. With no link, this device is linked at
// once; with the same ID, the road goes on; with another ID, the player must first confirm the
// change in a popup. For example, an account linked to "A" and opened on "B" sends nothing until
// the click.
void InitScene::CheckDevice() {
  const auto linkThisDevice = [this](const char* logLine) {
    Debug::Log(logLine);
    NetworkManager::Instance().ChangeDevice({this, &InitScene::OnDeviceChanged});
  };
  const std::string& linked = AccountManager::Instance().LinkedDeviceID;
  if (linked.empty()) return linkThisDevice("Try Send ChangeDevice UserLog New");
  if (linked == NetworkManager::DeviceID()) return SetState(State::NextScene, kStepPause);

  auto* popup = PopupUI::Instance().GetPanel<PanelPopupDeviceChange>("PanelPopupDeviceChange");
  // The lambda is captured by copy, since the click comes after CheckDevice has returned and its
  // locals are gone.
  popup->SetDeviceChangeClickEvent({this, [=] { linkThisDevice("Try Send ChangeDevice UserLog Change"); }});
  UIPopupPanelManager::PlayPopup(popup);
}

void InitScene::OnDeviceChanged(bool isChanged) {
  if (isChanged) return SetState(State::NextScene, kStepPause);
  Debug::Log("DeviceID 실패");
  // A change of device keeps its own popup, with which the player can try again.
  if (AccountManager::Instance().LinkedDeviceID.empty()) OfferOffline();
}

// Shared by the failed login, the failed first link of a device and the failed web checks of the
// socket login. Accepting leads to GoOffline; nothing else here moves the road on.
void InitScene::OfferOffline() {
  const Ref popup = PopupUI::Instance().GetPanel<PanelPopupOfflineMode>("PanelPopupOfflineMode");
  popup->SetOfflineBtnClick({this, [this, popup](SceneObject& button) {
                               GoOffline(button);
                               popup->Out();
                             }});
  UIPopupPanelManager::PlayPopup(popup);
}

// Sets game_mode2 and leaves game_mode as it was, so code that tests game_mode does not see this
// choice. Login and device check are skipped.
void InitScene::GoOffline(SceneObject& button) {
  SoundManager::Instance().PlayBtnSE(button);
  GlobalData::Instance().game_mode2 = GameMode::Offline;
  SetState(State::NextScene, kStepPause);
}
