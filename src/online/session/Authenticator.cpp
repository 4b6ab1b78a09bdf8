/*
 * Runs the login as a chain of callbacks in which each success starts the next step. A server list
 * yields one version server, whose answers lead through the content update and an optional
 * Facebook login to authorisation, then to the game server and registration. Failures to fetch the
 * list or to connect offer offline play, while refusals by a server end in BasePhase's dialogs.
 * The keys taken from the authorisation answer are needed again for registration. ConnectPing is
 * not part of the chain and has to be called separately to mark the session connected.
 */
#include "online/session/Authenticator.h"

#include "base/Preferences.h"
#include "base/Random.h"
#include "core/AppInfo.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/VersionValues.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/input/Device.h"
#include "engine/widgets/Localization.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/ConInfo.h"
#include "online/session/MessageBindings.h"
#include "online/session/PlayerKey.h"
#include "online/session/SessionManager.h"
#include "play/match/EventManager.h"
#include "play/phases/BasePhase.h"
#include "play/shooting/AimController.h"
#include "shell/startup/UrlData.h"
#include "shell/startup/VersionManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "shell/ui/boxes/PanelPopupOfflineMode.h"
#include "social/friends/FriendVsManager.h"
#include "social/network/FacebookInterface.h"

namespace {

constexpr float kPingSeconds = 10;

// The offline popup's hidden label, which tells a tester the step that failed.
constexpr std::string_view kNoMatchingServer = "...";
constexpr std::string_view kNoConnectionInfo = "....";
constexpr std::string_view kNoConnection = ".....";

void OfferOfflinePlay(std::string_view failedStep) {
  // While this flag is set, further failures open no second offer.
  if (GlobalData::Instance().show_offlinepopup) return;
  if (auto* popup = PopupUI::Instance().GetPanel<PanelPopupOfflineMode>("PanelPopupOfflineMode")) {
    popup->SetHiddenLabel(failedStep);
    UIPopupPanelManager::PlayPopup(popup);
  }
}

void AskToReconnect(ErrCode code) {
  BasePhase::ProcessError(Localization::Get("Ravelin"),
                          Format("{0}_{1}", Localization::Get("MessageBox_TryReconnection"), code));
}

// An outdated build goes to the update page, a duplicate login can only quit, and a wrong id or
// key gets an error box. Any other code asks the player to reconnect and shows the code.
void ExplainRefusal(ErrCode code) {
  using Localization::Get;
  Debug::LogError(code);
  switch (code) {
    case ErrCode::NotFound_Matched_Version_GameServer:
      return BasePhase::ToUpdateLandingPage(Get("Ravelin"), Get("MessageBox_UpdateNeeded"));
    case ErrCode::AnotherUser_Auth_TryLater:
      return BasePhase::PopupQuit(CommonDefines::MessageType::OK, Get("Noti_LoginOverlappedTitle"),
                                  Get("Network_LoginDuplicated"));
    case ErrCode::ID_OR_Key_MisMatch: return BasePhase::ProcessError(Get("Ravelin"), Get("MessageBox_InvalidUser"));
    default: return AskToReconnect(code);
  }
}

std::string PlayerID() { return LocalData::LoadString(LocalData::DataType::PlayerID); }

}  // namespace

void Authenticator::OnAwake() {
  // The login and the pings span several scenes, so the node must outlive a scene change.
  Node().KeepAcrossScenes();
  Listener().Initialize(*this);
  FacebookInterface::Instance().Init();
}

void Authenticator::BindMessages(MessageBindings& bind) const {
  bind.On(VS2CProtocol::VersionResult, eMethodSequence::First, &Authenticator::OnVersionResult);
  bind.On(VS2CProtocol::AuthResult, eMethodSequence::First, &Authenticator::OnAuth);
  bind.On(GS2CProtocol::RegistResult, eMethodSequence::First, &Authenticator::OnRegistResult);
  bind.On(GS2CProtocol::PongRequest, eMethodSequence::First, &Authenticator::PongRequest);
}

void Authenticator::RequestServerInfos(const std::string& url) {
  // Kept for OnServerInfosFailed, which needs the address even when the result carries no www
  // object.
  m_serverurl = url;
  WWWManager::Instance().LoadWWWAsync(url, {this, &Authenticator::OnWWWCallback});
}

void Authenticator::OnWWWCallback(const WWWManager::WWWObject& data) {
  if (!WWWManager::IsSuccess(data)) return OnServerInfosFailed(data);

  const std::vector<ConInfo> servers = ConInfo::Candidates(data.Body(), VersionValues::BuildVersion);
  if (servers.empty()) {
    Debug::LogError("can`t find coninfo");
    return OfferOfflinePlay(kNoMatchingServer);
  }
  // One of the equally new servers is picked at random, which spreads the clients over them. The
  // empty list has to be dealt with above, as there would be nothing to pick from.
  const ConInfo& picked = servers[Random::Range(0, static_cast<int>(servers.size()))];
  Debug::LogWarning(Format("Picked ConInfo Version:{0}", picked.version));
  ConnectToVersionServer(picked.ip, picked.port);
}

void Authenticator::OnServerInfosFailed(const WWWManager::WWWObject& data) {
  Debug::LogError(data.www ? "get server info error => " + data.www->Response().error
                           : "get server info error : " + m_serverurl);
  WWWManager::Instance().Clear(m_serverurl);

  const std::string alternative = UrlData::VServerAlternativeURL();
  if (m_used_alternative_info || alternative.empty()) return OfferOfflinePlay(kNoConnectionInfo);
  // Set before the retry, so the alternative is tried once: if it fails too, the offline popup
  // follows instead of an endless loop. Clear allows it again.
  m_used_alternative_info = true;
  RequestServerInfos(alternative);
}

void Authenticator::ConnectToVersionServer(const std::string& ip, std::uint16_t port) {
  SessionManager& session = SessionManager::Instance();
  // Assigned before connecting, so that state changes during the attempt are already heard.
  session.NetworkEvent = {this, &Authenticator::OnNetEvent};
  session.ConnectVersionServer(ip, port, {this, &Authenticator::OnConnectVersionServer},
                               {this, &Authenticator::OnConnectFail}, false);
}

// Serves both connections, to the version server and to the game server, so the hidden label does
// not tell which of them failed.
void Authenticator::OnConnectFail(const ErrorInfo& /*info*/) { OfferOfflinePlay(kNoConnection); }

void Authenticator::OnConnectVersionServer() {
  const Pack_CheckVersion request{VersionValues::BuildVersion, VersionManager::Instance().GetResourceVersion()};
  Debug::LogWarning(Format("CheckVersion req :{0} {1}", request.buildVersion, request.resourceVersion));
  SessionManager::Instance().SendMessage(C2VSProtocol::VersionRequest, request);
}

void Authenticator::OnVersionResult(const Pack_VersionResult& packet) {
  Debug::LogWarning(Format("CheckVersion res : {0}", packet.resVersion));
  // The content update starts only after the version is accepted; its addresses come from the same
  // packet.
  if (packet.errCode != ErrCode::ErrorNone) return BasePhase::ProcessError("Version Error", ToText(packet.errCode));
  VersionManager::Instance().LoadResourceData(packet.resUrl, packet.assetUrl,
                                              {this, &Authenticator::OnResLoadCompleted});
}

void Authenticator::OnResLoadCompleted(bool isSuccess) {
  if (!isSuccess) return BasePhase::ProcessError("Resource Error", "Error Load Resource");
  // Without a Facebook login the authorisation goes out at once. With one, it waits for Login to
  // call RequestAuth.
  if (!FacebookInterface::IsLoggedIn()) return RequestAuth({}, {});

  FriendVsManager::Instance().Initiailize();
  FacebookInterface::Instance().Login({this, &Authenticator::RequestAuth});
}

// The two parameters only fit the Facebook callback. The player is identified by the stored id and
// key, so both paths send the same request.
void Authenticator::RequestAuth(const std::string& /*fbKey*/, const std::string& /*fbNick*/) {
  AimController::SetSensitivity();
  SessionManager::Instance().SendMessage(
      C2VSProtocol::AuthRequest,
      Pack_Authorization{PlayerID(), PlayerKey::Load(), CommonDefines::MarketType(), Device::Current().language});
}

void Authenticator::OnAuth(const Pack_Authorization_Result& packet) {
  IntantGUIDKey = packet.instantGUIDKey;
  GUIDKey = packet.key;
  DatabaseID = packet.databaseID;
  // Raised before the code is checked, so listeners hear of refusals as well as of success.
  ChekVersionEvent(*this, {packet.code, {}});
  if (packet.code != ErrCode::ErrorNone) return ExplainRefusal(packet.code);

  // Id and key are stored only on success, so a refusal leaves the saved identity alone. The id
  // must be saved before connecting, because RegistFrontServer reads it back through PlayerID().
  LocalData::SaveString(LocalData::DataType::PlayerID, packet.id);
  PlayerKey::Save(packet.key);
  SessionManager::Instance().ConnectGameServer(packet.ip, static_cast<std::uint16_t>(packet.port),
                                               {this, &Authenticator::OnConnectGameServer},
                                               {this, &Authenticator::OnConnectFail}, false);
}

// Needs a successful OnAuth first: the session key and the database id come from its packet.
void Authenticator::RegistFrontServer() {
  SessionManager::Instance().SendMessage(
      C2GSProtocol::RegistRequest, Pack_FrontServerRegist{PlayerID(), IntantGUIDKey, VersionValues::BuildVersion,
                                                          VersionManager::Instance().GetResourceVersion(), DatabaseID});
  Debug::LogWarning("RegistFrontServer");
}

void Authenticator::OnRegistResult(const Pack_FrontServerRegistResult& packet) {
  if (packet.code != ErrCode::ErrorNone) return AskToReconnect(packet.code);
  // The server's UTC ticks set the time difference, and only an accepted registration does so.
  GlobalData::Instance().SetTimeDiff(DateTime(packet.ticks, DateTimeKind::Utc));
  FriendVsManager::Instance().SendFBFriendLists();
}

// Pass true for the first connection, which also builds the player's equipment list and asks for
// the PvP user count. With false, only the session state and the pings are renewed.
void Authenticator::ConnectPing(bool isInitial) {
  Preferences::SetString("already_login", "true");
  SessionManager::Instance().SetSessionState(SessionManager::eSessionState::Connected);
  // Stops a loop left from an earlier connection; otherwise two would ping side by side.
  StopPing();
  m_ping = StartSequence(SendPing());
  if (!isInitial) return;

  UserManager::LocalPlayer()->MakeEquipGameList(UserManager::Instance().LocalUser()->Items);
  AccountNetworkFrame::Instance().RequestPvPUserCount(true);
}

// The first ping leaves at once and the next ones follow every ten seconds. A lost connection is
// noticed after the next send, so the loop can outlive it by that long; it then ends for good
// until ConnectPing starts a new one.
Sequence Authenticator::SendPing() {
  while (true) {
    SessionManager::Instance().SendMessage(C2GSProtocol::PingRequest);
    if (!SessionManager::Instance().IsConnected()) co_return;
    co_await RealSeconds(kPingSeconds);
  }
}

// Answers the server at once with an ordinary ping, outside the ten-second rhythm, which goes on
// unchanged.
void Authenticator::PongRequest() { SessionManager::Instance().SendMessage(C2GSProtocol::PingRequest); }

void Authenticator::StopPing() { m_ping.Stop(); }

void Authenticator::OnNetEvent(SessionManager& /*sender*/, const NetworkStateEventArgs& arg) {
  EventManager::ExecuteEvent_NetEvent(arg);
  switch (arg.NetState) {
    case NetworkState::Online: return PopupUI::Instance().NetworkOnline(true);
    case NetworkState::Offline: return PopupUI::Instance().NetworkOffline(true);
    case NetworkState::Close:
      // After a duplicate login the close is expected, and reconnecting would push out the other
      // device, so no network error is shown. The event above has still been passed on.
      if (!DoNotReconnect) BasePhase::ProcessNetError(arg.NetState);
  }
}

// Returns to the state before the login, so RequestServerInfos can start afresh with its
// alternative available. GUIDKey and DatabaseID keep their values until the next OnAuth.
void Authenticator::Clear() {
  DoNotReconnect = false;
  StopPing();
  IntantGUIDKey.clear();
  m_serverurl.clear();
  m_used_alternative_info = false;
  // Only an existing session is unhooked; clearing must not create one.
  if (SessionManager* session = SessionManager::Instance_noneCreate()) session->NetworkEvent = nullptr;
}
