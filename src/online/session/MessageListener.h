#pragma once

#include <exception>
#include <map>
#include <memory>

#include "base/Delegate.h"
#include "base/Enum.h"
#include "core/messages/Message.h"
#include "core/messages/RmiID.h"

class IMessageListener;
class MessageBindings;

// The order among the handlers of one message: the frames come first, then the phases, then the panels.
ENUM(eMethodSequence, First, Second, Third, Fourth, Fifth, Sixth, Seventh, Eighth, Ninth, Tenth, Last);

// One handler, callable on any listener of its class.
struct MethodForm {
  RmiID Key = 0;
  std::string_view className;
  Delegate<void(IMessageListener&, Message&, RmiID)> Method;  // the last argument is the message's id
};

// One object's end of the socket: its class's handlers, and whether they are being served.
class MessageListener : public Trackable {
 public:
  using MethodList = std::map<eMethodSequence, MethodForm>;

  // Takes the owner's bindings and starts listening. Throws std::logic_error the second time.
  void Initialize(IMessageListener& owner);
  bool IsInitialized() const { return m_owner != nullptr; }

  // Both throw std::logic_error before Initialize.
  void AddListener();
  void RemoveListener();
  void Finalization();

  // Null when the owner has no handler for it.
  const MethodList* GetMethodList(RmiID command) const;
  const MethodList* GetRelayMethodList(int relayCommand) const;

  // One handler call. Its errors are logged and go no further.
  void Invoke(RmiID command, const MethodForm& form, const Message& message);
  // The error line of a failed handler: "cmd :" with the message's id, and the error's text on the next line.
  static void LogFailure(RmiID command, const std::exception& error);

  // The message being handled, for handlers that read it themselves.
  Message InvokeMessage;

 private:
  void RequireOwner() const;

  IMessageListener* m_owner = nullptr;
  std::shared_ptr<const MessageBindings> m_bindings;
};

// The role of whatever handles socket messages. It calls Listener().Initialize(*this) once it is fully constructed.
class IMessageListener {
 public:
  MessageListener& Listener() { return m_listener; }

  // Lists the class's handlers, after those of its base; see MessageBindings. Asked once for each class.
  virtual void BindMessages(MessageBindings& /*bind*/) const {}

 protected:
  ~IMessageListener() = default;

 private:
  MessageListener m_listener;
};
