#pragma once

#include "core/ComponentSingleton.h"

// Leads the socket login.
class Authenticator final : public ComponentSingleton<Authenticator> {
 public:
  // TODO(#7): the login sequence.

  // Set once the server has announced a disconnection.
  bool DoNotReconnect = false;

  COMPONENT(Authenticator, ComponentSingleton);
};
