#pragma once

#include <memory>
#include <string>

#include "base/Enum.h"
#include "base/Event.h"

// Delivers remote pushes. The stand-in is available but never hands out a token, so nothing is registered.
class MessagingService {
 public:
  NESTED_ENUM(Status, Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdating, UnavailableOther);

  static std::shared_ptr<MessagingService> MakeStandIn();
  virtual ~MessagingService() = default;

  virtual void CheckAndFixDependencies(Delegate<void(Status)> done) = 0;

  Event<void(const std::string& token)> tokenReceived;
  Event<void(const std::string& sender)> messageReceived;
};
