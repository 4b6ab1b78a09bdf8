#include "online/session/SessionManager.h"

#include <algorithm>

#include "core/Debug.h"
#include "engine/scene/Time.h"
#include "online/session/Authenticator.h"
#include "online/session/ClientSession.h"
#include "online/session/MessageListener.h"
#include "shell/ui/PopupUI.h"

namespace {

bool MustStaySilent() {
  const Authenticator* authenticator = Authenticator::Instance_noneCreate();
  return authenticator && authenticator->DoNotReconnect;
}

}  // namespace

bool SessionManager::ConnectVersionServer(const std::string& ip, uint16_t port, Success success, Failure fail,
                                          bool reConnect) {
  return ConnectToServer(C2VSProtocol::RmiIDList, VS2CProtocol::RmiIDList, ip, port, success, fail, reConnect);
}

bool SessionManager::ConnectGameServer(const std::string& ip, uint16_t port, Success success, Failure fail,
                                       bool reConnect) {
  Debug::LogWarning(Format("Connect To FrontServer id:{0} idkey:{1}", ip, port));
  return ConnectToServer(C2GSProtocol::RmiIDList, GS2CProtocol::RmiIDList, ip, port, success, fail, reConnect);
}

bool SessionManager::ConnectToServer(RmiIDs proxyIds, RmiIDs stubIds, const std::string& ip, uint16_t port,
                                     Success success, Failure fail, bool reConnect) {
  if (_sessionState == eSessionState::Connecting || _sessionState == eSessionState::ReConnecting) return true;
  if (Authenticator::Instance().DoNotReconnect) return false;
  _callback_connectionsuccess = std::move(success);
  _callback_connectionfail = std::move(fail);
  if (reConnect) _sendQueue.clear();

  if (_session) _session->Clear();
  _session = PerRun<Transport>().makeSession(proxyIds, stubIds);
  if (!_session) _session = std::make_shared<ClientSession>(proxyIds, stubIds);
  m_listSessions.push_back(_session);

  LastConnectIP = ip;
  LastConnectPort = port;
  const bool isUnderWay = _session->Connect(ip, port);
  Debug::Log(Format("Server Connect : {0}", isUnderWay));
  if (isUnderWay) _sessionState = reConnect ? eSessionState::ReConnecting : eSessionState::Connecting;
  return isUnderWay;
}

bool SessionManager::IsConnected() const {
  return _session && _sessionState > eSessionState::Connecting && _session->IsConnected();
}

void SessionManager::Clear() {
  _callback_connectionsuccess = nullptr;
  _callback_connectionfail = nullptr;
  m_slowWatch.Stop();
  _sessionState = eSessionState::Closed;
  if (_session) std::exchange(_session, nullptr)->Clear();
  _sendQueue.clear();
}

bool SessionManager::AddListener(IMessageListener& listener) {
  std::erase(_listener, nullptr);
  if (std::ranges::count(_listener, &listener.Listener(), &Ref<MessageListener>::Get) > 0) return false;
  _listener.emplace_back(listener.Listener());
  return true;
}

bool SessionManager::RemoveListener(IMessageListener& listener) {
  return std::erase(_listener, &listener.Listener()) > 0;
}

void SessionManager::SendMessage(RmiID command, Message message) {
  if (IsLinked() || _sessionState == eSessionState::Closed) _sendQueue.emplace_back(command, std::move(message));
}

void SessionManager::QueueRelay(Message message) {
  if (IsLinked()) _sendQueue.emplace_back(C2GSProtocol::RelayRequest, std::move(message));
}

bool SessionManager::IsLinked() const {
  return _sessionState == eSessionState::Offline || _sessionState == eSessionState::Online;
}

void SessionManager::ParseMessage(RmiID command, Message message) {
  if (Authenticator::Instance().DoNotReconnect) return;
  const std::scoped_lock lock(m_receiveMutex);
  _receivequeue.emplace_back(command, std::move(message));
}

void SessionManager::OnConnected(const ErrorInfo&) {
  Debug::LogWarning("Connected");
  _sessionState = eSessionState::JustConnected;
  _callback_connectionsuccess();
}

void SessionManager::OnClosed(const ErrorInfo&) {
  Debug::LogWarning("Closed");
  _sessionState = eSessionState::Closed;
  m_slowWatch.Stop();
  NetworkEvent(*this, {NetworkState::Close});
}

void SessionManager::OnException(HostID host, const std::exception& error) {
  Debug::LogWarning(Format("NetException hostid[{0}] exception[{1}]", host, error.what()));
}

bool SessionManager::IsC2GSPairRmi(RmiID command) { return command != C2GSProtocol::StartCheckTimeOut; }

void SessionManager::SendNetworkTime(RmiID command) {
  if (!IsC2GSPairRmi(command)) return;
  m_slowWatch.Stop();
  m_lastSendTime = Time::UnscaledNow();
  m_slowWatch = StartSequence(IvkkNetworkTimeOut());
}

void SessionManager::RecvNetwork(RmiID) {
  m_slowWatch.Stop();
  PopupUI::Instance().NetworkOnline(true);
}

Sequence SessionManager::IvkkNetworkTimeOut() {
  while (Time::UnscaledNow() - m_lastSendTime < NETWORK_SLOW_TIME) co_await NextFrame();
  PopupUI::Instance().NetworkOffline(true);
}

void SessionManager::OnAwake() { Node().KeepAcrossScenes(); }

void SessionManager::OnUpdate() {
  try {
    if (_session && !MustStaySilent()) SendOldest();
  } catch (const std::exception& error) {
    Debug::LogError(Format("Session Manager Update : {0}", error.what()));
  }
  DispatchReceived();
}

void SessionManager::OnLateUpdate() {
  std::erase_if(m_listSessions, [](const auto& session) { return session->DelayedDisconnect(); });
}

void SessionManager::SendOldest() {
  _session->Update();
  if (!_session || _sendQueue.empty()) return;
  const auto [command, message] = std::move(_sendQueue.front());
  _sendQueue.pop_front();
  Debug::Log(Format("Session Manager Update : {0}", command));
  _session->SendMessage(command, message);
}

void SessionManager::DispatchReceived() {
  std::unique_lock lock(m_receiveMutex);
  if (_receivequeue.empty()) return;
  Queue received = std::exchange(_receivequeue, {});
  lock.unlock();
  for (auto& [command, message] : received) {
    try {
      if (!MustStaySilent()) Dispatch(command, message);
    } catch (const MessageError& error) {
      Debug::LogError(Format("cmd :{0}\n{1}", command, error.what()));
    }
  }
}

// Works on a snapshot, since handlers open and close the very panels that listen.
void SessionManager::Dispatch(RmiID command, Message& message) {
  struct Call {
    eMethodSequence sequence;
    Ref<MessageListener> listener;
    MethodForm form;
  };
  const bool isRelayed = command == GS2CProtocol::RelayResult;
  const int key = isRelayed ? PacketConverter::ToPacket<int>(message) : command;

  std::vector<Call> calls;
  for (MessageListener* listener : _listener) {
    if (!listener) continue;
    if (const auto* methods = isRelayed ? listener->GetRelayMethodList(key) : listener->GetMethodList(key)) {
      for (const auto& [sequence, form] : *methods) calls.push_back({sequence, listener, form});
    }
  }
  std::ranges::stable_sort(calls, {}, &Call::sequence);
  for (const Call& call : calls) {
    if (call.listener) call.listener->Invoke(command, call.form, message);
  }
}
