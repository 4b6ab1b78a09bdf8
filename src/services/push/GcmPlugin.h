/*
 * Declares a component that lives with its scene object and has handlers for a dependency status,
 * a token and a message sender.
 */
#pragma once

#include "engine/scene/Component.h"
#include "platform/outside/MessagingService.h"

// Hands the messaging service's token to the GCMManager beside it.
class GcmPlugin final : public Component {
 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnDependenciesChecked(MessagingService::Status status);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const std::string& sender);

  // Starts as unavailable, before any status has arrived.
  MessagingService::Status dependencyStatus = MessagingService::Status::UnavailableOther;

  COMPONENT(GcmPlugin, Component);
};
