#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "core/CommonDefines.h"
#include "core/ComponentSingleton.h"
#include "core/messages/HostID.h"
#include "core/messages/PacketConverter.h"
#include "core/messages/RmiID.h"

class ClientSession;
class IMessageListener;
class MessageListener;

ENUM(NetworkState, Close, Offline, Online);

struct NetworkStateEventArgs {
  NetworkState NetState = NetworkState::Close;
};

struct ErrorInfo {};

// Owns the socket session: queues what the game sends, and hands what arrives to the listeners.
class SessionManager final : public ComponentSingleton<SessionManager> {
 public:
  NESTED_ENUM(eSessionState, None, Closed, ReConnecting, Connecting, JustConnected, Connected, Offline, Online);
  using Success = Delegate<void()>;
  using Failure = Delegate<void(const ErrorInfo&)>;
  using RmiIDs = std::span<const RmiID>;

  // Where a transport plugs in, through PerRun<SessionManager::Transport>(). Empty as shipped.
  struct Transport {
    Delegate<std::shared_ptr<ClientSession>(RmiIDs proxyIds, RmiIDs stubIds)> makeSession;
  };

  static constexpr float NETWORK_SLOW_TIME = 5;

  // Connecting
  bool ConnectVersionServer(const std::string& ip, uint16_t port, Success success, Failure fail, bool reConnect);
  bool ConnectGameServer(const std::string& ip, uint16_t port, Success success, Failure fail, bool reConnect);
  bool ConnectToServer(RmiIDs proxyIds, RmiIDs stubIds, const std::string& ip, uint16_t port, Success success,
                       Failure fail, bool reConnect);
  bool IsConnected() const;
  bool CompareSessionState(eSessionState state) const { return _sessionState == state; }
  void SetSessionState(eSessionState state) { _sessionState = state; }
  void Clear();

  // Listeners. False when nothing changed.
  bool AddListener(IMessageListener& listener);
  bool RemoveListener(IMessageListener& listener);

  // Sending. In a state that takes no messages they are dropped without a word.
  void SendMessage(RmiID command, Message message = {});
  template <Record Packet>
  void SendMessage(RmiID command, const Packet& packet) {
    SendMessage(command, Encode(packet));
  }
  template <class... Values>
  void SendRelayMessage(CommonDefines::RelayProtocol command, const Values&... values) {
    QueueRelay(Encode(command, values...));
  }
  template <class... Values>
  static Message Encode(const Values&... values) {
    Message message;
    (PacketConverter::ToMessage(values, message), ...);
    return message;
  }

  // What the transport reports. A relayed message begins with its relay command.
  void ParseMessage(RmiID command, Message message);
  void OnConnected(const ErrorInfo& info);
  void OnClosed(const ErrorInfo& info);
  void OnError(const ErrorInfo&) {}
  void OnException(HostID host, const std::exception& error);

  // The watch for a slow network, which the transport also drives.
  static bool IsC2GSPairRmi(RmiID command);
  void SendNetworkTime(RmiID command);
  void RecvNetwork(RmiID command);

  std::string LastConnectIP;
  uint16_t LastConnectPort = 0;
  Delegate<void(SessionManager& sender, const NetworkStateEventArgs&)> NetworkEvent;

 private:
  using Queue = std::deque<std::pair<RmiID, Message>>;

  void OnAwake() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  bool IsLinked() const;
  void QueueRelay(Message message);
  void SendOldest();
  void DispatchReceived();
  void Dispatch(RmiID command, Message& message);
  Sequence IvkkNetworkTimeOut();

  eSessionState _sessionState = eSessionState::Closed;
  std::shared_ptr<ClientSession> _session;
  std::vector<std::shared_ptr<ClientSession>> m_listSessions;
  std::vector<Ref<MessageListener>> _listener;
  Success _callback_connectionsuccess;
  Failure _callback_connectionfail;
  Queue _sendQueue;
  Queue _receivequeue;
  std::mutex m_receiveMutex;
  SequenceHandle m_slowWatch;
  float m_lastSendTime = 0;

  COMPONENT(SessionManager, ComponentSingleton);
};
