#pragma once

#include <map>
#include <vector>

#include "online/session/SessionManager.h"

// Takes the socket transport's place for as long as it lives: it accepts every connection, keeps what the game sends,
// and answers with real encoded messages.
class ScriptedPeer : public Trackable {
 public:
  struct Request {
    RmiID command;
    Message body;
  };

  ScriptedPeer();

  // A linked session without the login.
  void GoOnline();
  void Disconnect();

  // Runs once the game has been told of a connection.
  Delegate<void(const std::string& ip, uint16_t port)> onConnected;
  // Runs every frame while a session is open, after the game's own update.
  Delegate<void()> onFrame;
  // Keeps the session linked, as a transport whose link stands does: a session that the game marks connected or just
  // connected goes back to Online, so its later requests go out.
  bool holdsLink = false;

  void On(RmiID command, Delegate<void(Message& body)> handler) { m_handlers[command] = std::move(handler); }
  template <class... Values>
  void Send(RmiID command, const Values&... values) {
    SessionManager::Instance().ParseMessage(command, SessionManager::Encode(values...));
  }

  void SendBody(RmiID command, Message body) { SessionManager::Instance().ParseMessage(command, std::move(body)); }

  const std::vector<Request>& Requests() const { return m_requests; }
  int Count(RmiID command) const;

 private:
  class Session;

  void Receive(RmiID command, const Message& body);

  std::map<RmiID, Delegate<void(Message&)>> m_handlers;
  std::vector<Request> m_requests;
  bool m_isConnected = false;
};
