/*
 * Replaces the network session with one that hands messages straight to the test. The constructor
 * installs a factory for such sessions; what the game sends is recorded and passed to the handler
 * for its command, and replies enter through the session manager's normal parser.
 */
#include "support/game/ScriptedPeer.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "online/session/ClientSession.h"

class ScriptedPeer::Session final : public ClientSession {
 public:
  explicit Session(ScriptedPeer& peer) : ClientSession({}, {}), m_peer(peer) {}

  bool Connect(const std::string& ip, uint16_t port) override {
    m_peer->m_isConnected = true;
    // The task carries copies of the address and the delegate, so it needs neither the session nor
    // the peer when it runs.
    Engine::Post([ip, port, onConnected = m_peer->onConnected] {
      SessionManager::Instance().OnConnected({});
      onConnected(ip, port);
    });
    return true;
  }
  bool IsConnected() const override { return m_peer && m_peer->m_isConnected; }
  void SendMessage(RmiID command, const Message& message) override {
    if (IsConnected()) m_peer->Receive(command, message);
  }
  void Update() override {
    if (!IsConnected()) return;
    SessionManager& session = SessionManager::Instance();
    using enum SessionManager::eSessionState;
    // Only these two states are lifted to Online; any other is left to the game. This precedes
    // onFrame, which thus sees the corrected state.
    if (m_peer->holdsLink && (session.CompareSessionState(JustConnected) || session.CompareSessionState(Connected))) {
      session.SetSessionState(Online);
    }
    if (m_peer->onFrame) m_peer->onFrame();
  }

 private:
  Ref<ScriptedPeer> m_peer;
};

ScriptedPeer::ScriptedPeer() {
  PerRun<SessionManager::Transport>().makeSession = {
      this, [this](SessionManager::RmiIDs, SessionManager::RmiIDs) { return std::make_shared<Session>(*this); }};
}

void ScriptedPeer::GoOnline() {
  const auto link = [] { SessionManager::Instance().SetSessionState(SessionManager::eSessionState::Online); };
  SessionManager::Instance().ConnectGameServer("127.0.0.1", 1, link, nullptr, false);
  link();
}

void ScriptedPeer::Disconnect() {
  // Cleared first, so that anything sent while the game handles the closing is dropped.
  m_isConnected = false;
  SessionManager::Instance().OnClosed({});
}

int ScriptedPeer::Count(RmiID command) const {
  return static_cast<int>(std::ranges::count(m_requests, command, &Request::command));
}

void ScriptedPeer::Receive(RmiID command, const Message& body) {
  // Recorded before the handler runs, so the handler finds its own request in the list. It works
  // on a copy, and the recorded body stays as sent.
  m_requests.push_back({command, body});
  Message copy = body;
  if (const auto handler = m_handlers.find(command); handler != m_handlers.end()) handler->second(copy);
}
