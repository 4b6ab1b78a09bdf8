#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/messages/Message.h"
#include "core/messages/RmiID.h"

// The game's end of the socket transport. The game ships without a transport, so this one never connects; a real one
// derives from it, and reports back through SessionManager.
class ClientSession {
 public:
  ClientSession(std::span<const RmiID> /*proxyIds*/, std::span<const RmiID> /*stubIds*/) {}
  virtual ~ClientSession() = default;

  virtual void Initialize() {}
  virtual bool Connect(const std::string& /*ip*/, uint16_t /*port*/) { return false; }
  virtual bool IsConnected() const { return false; }
  virtual void Disconnect() {}
  virtual void SendMessage(RmiID /*command*/, const Message& /*message*/) {}
  virtual void Update() {}
  virtual void SetDefaultTimeoutTimeMs(int /*milliseconds*/) {}
  virtual std::span<const RmiID> GetProxyRmiID() const { return {}; }
  virtual std::span<const RmiID> GetStubRmiID() const { return {}; }

  void Clear() { _close = true; }
  bool DelayedDisconnect() const { return _close; }

 private:
  bool _close = false;
};
