#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "core/ComponentSingleton.h"
#include "core/messages/LoginRecords.h"
#include "online/session/MessageListener.h"
#include "shell/startup/WWWManager.h"

class SessionManager;
struct ErrorInfo;
struct NetworkStateEventArgs;

struct NetErrorEventArgs {
  ErrCode Error = ErrCode::ErrorNone;
  std::string ErrorString;
};

// Leads the socket login: connection info, version server, content update, authorisation, game server, registration.
// Afterwards it keeps the session alive.
class Authenticator final : public ComponentSingleton<Authenticator>, public IMessageListener {
 public:
  void BindMessages(MessageBindings& bind) const override;

  // The two ways in: by a connection-info file, or straight to a version server.
  void RequestServerInfos(const std::string& url);
  void ConnectToVersionServer(const std::string& ip, std::uint16_t port);

  void OnConnectGameServer() { RegistFrontServer(); }
  void OnConnectFail(const ErrorInfo& info);
  void RegistFrontServer();

  // Declares the session connected and starts the pings.
  void ConnectPing(bool isInitial);
  void StopPing();
  void DisconnectNotify() { DoNotReconnect = true; }
  void Clear();

  std::string IntantGUIDKey;  // the session key
  std::string GUIDKey;        // the player key
  int DatabaseID = 0;
  Event<void(Authenticator&, const NetErrorEventArgs&)> ChekVersionEvent;
  // Set by a duplicate login, until the application is reset.
  bool DoNotReconnect = false;

 private:
  void OnAwake() override;

  void OnWWWCallback(const WWWManager::WWWObject& data);
  void OnServerInfosFailed(const WWWManager::WWWObject& data);
  void OnConnectVersionServer();
  void OnVersionResult(const Pack_VersionResult& packet);
  void OnResLoadCompleted(bool isSuccess);
  void RequestAuth(const std::string& fbKey, const std::string& fbNick);
  void OnAuth(const Pack_Authorization_Result& packet);
  void OnRegistResult(const Pack_FrontServerRegistResult& packet);
  void PongRequest();
  Sequence SendPing();
  void OnNetEvent(SessionManager& sender, const NetworkStateEventArgs& arg);

  std::string m_serverurl;
  bool m_used_alternative_info = false;
  SequenceHandle m_ping;

  COMPONENT(Authenticator, ComponentSingleton);
};
