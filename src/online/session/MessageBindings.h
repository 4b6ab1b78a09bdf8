#pragma once

#include <map>
#include <tuple>

#include "core/CommonDefines.h"
#include "core/messages/PacketConverter.h"
#include "online/session/MessageListener.h"

// The handlers of one listener class:
//
//   void PanelPopupPrize::BindMessages(MessageBindings& bind) const {
//     Super::BindMessages(bind);
//     bind.On(GS2CProtocol::RecvGiftResult, eMethodSequence::Third, &PanelPopupPrize::OnRecvGiftResult);
//   }
//
// A handler's parameters are read from the message in order. One without any may read Listener().InvokeMessage itself.
// A second handler for the same message and sequence throws std::logic_error.
class MessageBindings {
 public:
  using Table = std::map<RmiID, MessageListener::MethodList>;

  template <class T, class... Params>
  void On(RmiID command, eMethodSequence sequence, void (T::*handler)(Params...)) {
    Add(m_methods, sequence, FormOf(command, handler));
  }

  // For what the rival's client relays.
  template <class T, class... Params>
  void OnRelay(CommonDefines::RelayProtocol command, eMethodSequence sequence, void (T::*handler)(Params...)) {
    Add(m_relayMethods, sequence, FormOf(static_cast<int>(command), handler));
  }

  const Table& Methods() const { return m_methods; }
  const Table& RelayMethods() const { return m_relayMethods; }

 private:
  template <class T, class... Params>
  static MethodForm FormOf(RmiID key, void (T::*handler)(Params...)) {
    return {key, TypeName<T>(), [handler](IMessageListener& listener, Message& message, RmiID command) {
              auto arguments = PacketConverter::ToArguments<Params...>(message);
              const auto call = [&] {
                std::apply([&](auto&... each) { (static_cast<T&>(listener).*handler)(each...); }, arguments);
              };
              if constexpr (sizeof...(Params) == 0) {
                call();
              } else {
                // A call with arguments reports its failure itself, and the listener's guard reports it once more.
                try {
                  call();
                } catch (const std::exception& error) {
                  MessageListener::LogFailure(command, error);
                  throw;
                }
              }
            }};
  }

  static void Add(Table& table, eMethodSequence sequence, MethodForm form);

  Table m_methods;
  Table m_relayMethods;
};
