/*
 * Connects the messaging service to GCMManager. OnStart checks the service's dependencies, and
 * only an available service gets the two handlers; a token that then arrives is passed on for
 * storing, while a message is only logged.
 */
#include "services/push/GcmPlugin.h"

#include "core/Debug.h"
#include "platform/outside/Outside.h"
#include "services/push/GCMManager.h"

void GcmPlugin::OnStart() {
  Outside<MessagingService>().CheckAndFixDependencies({this, &GcmPlugin::OnDependenciesChecked});
}

void GcmPlugin::OnDestroy() {
  // The handlers point to this object, so they must not outlive it.
  Outside<MessagingService>().tokenReceived -= {this, &GcmPlugin::OnTokenReceived};
  Outside<MessagingService>().messageReceived -= {this, &GcmPlugin::OnMessageReceived};
}

void GcmPlugin::OnDependenciesChecked(MessagingService::Status status) {
  dependencyStatus = status;
  if (status != MessagingService::Status::Available) return Debug::LogError("Messaging is " + EnumName(status));
  Outside<MessagingService>().tokenReceived += {this, &GcmPlugin::OnTokenReceived};
  Outside<MessagingService>().messageReceived += {this, &GcmPlugin::OnMessageReceived};
  Debug::Log("Messaging is ready");
}

void GcmPlugin::OnTokenReceived(const std::string& token) {
  Debug::Log("A push token arrived");
  // Without a GCMManager beside this component the token is dropped.
  if (auto* manager = GetComponent<GCMManager>()) manager->Registeration(token);
}

void GcmPlugin::OnMessageReceived(const std::string& sender) { Debug::LogError("A push arrived from " + sender); }
