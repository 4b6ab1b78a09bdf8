/*
 * Holds the socket login and the restoring of purchases. Connect opens the server popup, the
 * chosen server is contacted, and its RegistResult starts AwaitLogin, which sets Load once a login
 * is recorded; Load then joins the common road at Terms. PrivacyPolicy leads to CheckInApps, and
 * the store's inventory event from there to ProcessInAppItems. Restoring works through the store's
 * purchase list from the front, one request at a time, with m_isRePurchaseProcessing as the gate
 * between the polling sequence and the answers.
 */
#include "base/Clock.h"
#include "base/Preferences.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/VersionValues.h"
#include "core/account/UserData.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/session/CommonRules.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/deals/EventScheduleManager.h"
#include "economy/store/InAppManager.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/Authenticator.h"
#include "online/session/MessageBindings.h"
#include "services/abtest/VantisManager.h"
#include "services/consent/PanelPopupTargetedAd.h"
#include "services/push/GCMManager.h"
#include "shell/assets/ResourceManager.h"
#include "shell/startup/InitScene.h"
#include "shell/startup/LocalizationVersionChecker.h"
#include "shell/startup/ServerSelect.h"
#include "shell/startup/TitleScript.h"
#include "shell/startup/UrlData.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupMaintenance.h"
#include "shell/ui/boxes/PanelPopupOfflineMode.h"
#include "social/network/FacebookInterface.h"

namespace {

// Any text under the key counts, even "0"; its content is not looked at.
bool HasLoggedIn() { return !Preferences::GetString("already_login").empty(); }

ServerSelect* ServerSelectPanel() { return PopupUI::Instance().GetPanel<ServerSelect>("PopupServerSelect"); }

// The store's own list: what is dropped here is dropped there.
std::vector<PurchasedProductInfo>& Unconsumed() { return InAppManager::Instance().GetPurchasedList(); }

// After these answers the server has either credited the purchase or never will.
bool IsSettled(ErrCode code) {
  using enum ErrCode;
  return code == ErrorNone || code == AlreadyHaveItem || code == IAP_Error_Already_Purchased_NonRepurchase_Product ||
         code == IAP_Error_Not_Exist_InAppPurchaseInfo || code == Receipt_Verify_Duplicated;
}

}  // namespace

void InitScene::BindMessages(MessageBindings& bind) const {
  constexpr eMethodSequence kSequence = eMethodSequence::Second;
  bind.On(VS2CProtocol::AuthResult, kSequence, &InitScene::OnIgnoredMessage);
  bind.On(GS2CProtocol::NotifyProgressiveVideoADInfo, kSequence, &InitScene::OnIgnoredMessage);
  bind.On(GS2CProtocol::RegistResult, kSequence, &InitScene::OnRegistResult);
  bind.On(GS2CProtocol::PrivacyPolicyUpdateResult, kSequence, &InitScene::OnPrivacyPolicyUpdateResult);
  bind.On(GS2CProtocol::RestorePurchaseItemResult, kSequence, &InitScene::OnRestorePurchaseItemResult);
}

// A body that parses as a date is the end of a maintenance, and the notice is shown with it. Any
// other body means that there is none, and the road goes on. The notice calls SetMaintenanceState,
// where true turns on the offline mode.
void InitScene::OnResCheckMaintenance(const WWWManager::WWWObject& answer) {
  if (!CheckWebAnswer(answer, ".")) return;
  const std::optional<DateTime> endTime = DateTime::TryParse(Text::Trim(answer.Body()));
  if (!endTime) return SetMaintenanceState(false);
  auto* notice = PopupUI::Instance().GetPanel<PanelPopupMaintenance>("PanelPopupMaintanence");
  notice->Show(*endTime, {this, &InitScene::SetMaintenanceState});
}

void InitScene::OnResCheckVServer(const WWWManager::WWWObject& answer) {
  // The body is not trimmed here: the review server is chosen only if it equals the build version
  // exactly.
  if (CheckWebAnswer(answer, "..")) SetConnectState(answer.Body() == VersionValues::BuildVersion);
}

// Returns true only for a successful answer, so both callers stop on false. TRY_MAX_COUNT is the
// number of failures passed over in silence. With 0, the first failure tests 0 < 0, which is
// false, so the count goes back from 1 to 0 and the offline popup is offered at once.
bool InitScene::CheckWebAnswer(const WWWManager::WWWObject& answer, std::string_view failureCode) {
  const bool isSuccess = WWWManager::IsSuccess(answer);
  if (!isSuccess && m_check_vserver_count++ < TRY_MAX_COUNT) return false;
  m_check_vserver_count = 0;
  if (isSuccess) return true;

  WWWManager::Instance().Clear(answer.path);
  // While show_offlinepopup is set no popup is offered, but the answer still counts as failed.
  if (!GlobalData::Instance().show_offlinepopup) {
    PopupUI::Instance().GetPanel<PanelPopupOfflineMode>("PanelPopupOfflineMode")->SetHiddenLabel(failureCode);
    OfferOffline();
  }
  return false;
}

void InitScene::SetConnectState(bool is_review_version) {
  UrlData::SetReviewServer(is_review_version);
  // The checker is optional: without an instance the step is skipped and the road still goes on to
  // Connect.
  if (auto* checker = LocalizationVersionChecker::Instance_noneCreate()) checker->CheckLocalizationVersion();
  SetState(State::Connect, 0);
}

void InitScene::MakeServerSelectPopup() {
  ServerSelect* panel = ServerSelectPanel();
  panel->SetData(&InitScene::OnServerSelected);
  UIPopupPanelManager::PlayPopup(panel);
}

void InitScene::ReleaseServerSelectPopup() {
  // Load calls this whether or not the panel was opened, hence the tests for null and for being
  // shown.
  if (ServerSelect* panel = ServerSelectPanel(); panel && panel->IsIn()) panel->Out();
}

// Takes two forms of text. One with "http" anywhere in it is asked for its server list; otherwise
// it must be a host and a port split by one comma. "host,9000" gives two parts and connects to
// port 9000, while "host" alone gives one part, hence no port, and only logs an error.
void InitScene::OnServerSelected(const std::string& url) {
  if (Text::Contains(url, "http")) return Authenticator::Instance().RequestServerInfos(url);
  const std::vector<std::string> parts = Text::Split(url, ',');
  const std::optional<uint16_t> port = parts.size() == 2 ? Text::TryParse<uint16_t>(parts[1]) : std::nullopt;
  if (!port) return Debug::LogError("Direct Connect Error ");
  Authenticator::Instance().ConnectToVersionServer(parts[0], *port);
  Debug::LogWarning(Format("direct connect {0}:{1}", parts[0], *port));
}

void InitScene::RetryFacebookLoginWhenError306(const std::string&) {
  Debug::Log("RetryFacebookLoginWhenError306");
  FacebookInterface::Instance().Login(nullptr);
}

// An error code leaves the title waiting. On success a player with a recorded login gets the ping
// connection and one without gets the login button; AwaitLogin starts in both cases.
void InitScene::OnRegistResult(const Pack_FrontServerRegistResult& packet) {
  if (packet.code != ErrCode::ErrorNone) return;
  PopupUI::Instance().StopTouchDefence(PopupUI::ALL);
  scriptTitle->Wait(false);
  if (HasLoggedIn()) {
    Authenticator::Instance().ConnectPing(true);
  } else {
    scriptTitle->LoginBtn(true);
  }
  StartSequence(AwaitLogin());
}

// Polls once per frame until the login is recorded. If it already is, the loop body never runs and
// Load is set without waiting for a frame.
Sequence InitScene::AwaitLogin() {
  while (!HasLoggedIn()) co_await NextFrame();
  if (UrlData::ActiveServerIndex() == static_cast<int>(UrlData::ServerType::LIVE)) {
    LocalData::SaveBool(LocalData::DataType::IsLiveUser, true);
  }
  SetState(State::Load, 0);
}

void InitScene::Load() {
  ReleaseServerSelectPopup();
  GlobalData::Instance().sagadata_download_complete = false;
  ResourceManager::Instance().Initialize();
  if (GlobalData::Instance().game_mode != CommonDefines::GameMode::Offline) {
    VantisManager& abTests = VantisManager::Instance();
    if (TableManager::GetConfigValue<bool>("UsingVantisABKey")) abTests.InitVantisData();
    // The group info is sent even if the config value kept InitVantisData from running.
    AccountNetworkFrame::Instance().RequestNotifyABTestGroupInfo(abTests.GetResultData());
  }
  EventScheduleManager::Instance().Initialize();
  SetState(State::Terms, kStepPause);
}

// Shows at most one popup and then sets no state. The road resumes when
// OnPrivacyPolicyUpdateResult runs this check again, with the consent as it then stands. Declined
// consent may bring the ad popup, and only unanswered consent asks ShowPolicy: 1 and 2 pick a
// notice, while any other value goes on to CheckInApps.
void InitScene::CheckPrivacyPolicy() {
  GlobalData& global = GlobalData::Instance();
  PopupUI& ui = PopupUI::Instance();
  if (global.privacy_policy == GlobalData::kConsentDeclined && global.ShowTargetAdPopupSession()) {
    auto* popup = ui.GetPanel<PanelPopupTargetedAd>("PanelPopupTargetedAd");
    popup->SetPopupContext("video_ad");
    return UIPopupPanelManager::PlayPopup(popup);
  }
  const int notice = global.privacy_policy == GlobalData::kConsentUnanswered ? CommonDefines::ShowPolicy() : 0;
  if (notice != 1 && notice != 2) return SetState(State::CheckInApps, 0);
  UIPopupPanelManager::PlayPopup(ui.GetPanel(notice == 1 ? "PanelPopupPrivacy1" : "PanelPopupPrivacy2"));
}

void InitScene::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet) {
  if (packet.code == ErrCode::ErrorNone) SetState(State::PrivacyPolicy, 0);
}

void InitScene::CheckInApps() {
  // Rounded to whole hours: an offset of 5:45 is 5.75 hours and becomes 6.
  const int utcOffset = Math::RoundToInt(Clock::UtcOffset(Clock::UtcNow()).TotalHours());
  if (GCMManager* push = GCMManager::Instance())
    push->Setup(ToText(UserManager::Instance().LocalUser()->ID()), utcOffset);

  std::vector<std::string> productIds;
  for (const auto& row : TableManager::GetInAppItems()) productIds.push_back(row->ProductID);
  // Without products the store is not started, so no inventory event could lead on and End is set
  // here.
  if (productIds.empty()) return SetState(State::End, 0);
  InAppManager::Instance().Init(productIds);
}

// True means that the action will run when the list is empty. False means that it will not run at
// all, and the caller has to go on by itself.
bool InitScene::CheckExistProductsToConsume(Delegate<void()> action) {
  Debug::Log("CheckExistProductsToConsume !!");
  if (Unconsumed().empty()) return false;
  Debug::Log(Format("Start Repurchase process!! {0}", Unconsumed().size()));
  StartSequence(RestorePurchases(std::move(action)));
  return true;
}

// Looks at the list once per frame and sends a request only while none is pending. Take purchases
// A, in the item table, and B, not in it. A is requested and the flag goes up; after a settled
// answer A is consumed, and the consume event drops it and lowers the flag. B then gets ID 0 and
// is dropped without a request, the list is empty and onEnd runs.
Sequence InitScene::RestorePurchases(Delegate<void()> onEnd) {
  while (!Unconsumed().empty()) {
    if (!m_isRePurchaseProcessing) {
      // A copy, because SetNextInappProduct erases this entry while its product ID is still passed
      // by reference.
      const PurchasedProductInfo product = Unconsumed().front();
      if (const int shopId = TableManager::GetInAppItemID(product.productID)) {
        m_isRePurchaseProcessing = true;
        AccountNetworkFrame::Instance().RequestRestorePurchasedItem(shopId, product.receipt, product.purchaseKey);
        Debug::Log(Format("Repurchase ID : {0} >> {1}", shopId, product.productID));
      } else {
        Debug::LogError("Not Exist TableID!!!! : " + product.productID);
        SetNextInappProduct(product.productID);
      }
    }
    co_await NextFrame();
  }
  onEnd();
}

void InitScene::OnRestorePurchaseItemResult(const Pack_ErrCode& packet) { SetConsumeProcess(packet.errCode); }

void InitScene::SetConsumeProcess(ErrCode error_code) {
  Debug::LogWarning(Format("Init : SetConsumeProcess >> {0}", error_code));
  // An answer can find the list empty, and front() must not be called then.
  if (Unconsumed().empty()) return;
  const std::string productId = Unconsumed().front().productID;
  // A settled purchase stays at the front until the consume event calls SetNextInappProduct. Any
  // other is dropped from the list without being consumed.
  if (IsSettled(error_code)) return InAppManager::Instance().ConsumeItem(productId);
  SetNextInappProduct(productId);
}

// Ignores the ID and drops the front entry, the one that RestorePurchases works on. The flag is
// lowered even if the list is empty, so that the sequence can go on.
void InitScene::SetNextInappProduct(const std::string&) {
  if (!Unconsumed().empty()) Unconsumed().erase(Unconsumed().begin());
  m_isRePurchaseProcessing = false;
}
