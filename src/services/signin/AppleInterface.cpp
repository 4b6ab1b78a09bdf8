/*
 * Runs the Apple login and passes the user id on to the account server, either to attach it or to
 * ask whether it is attached. The ping time is extended before the login opens. It is put back as
 * soon as a result arrives, ahead of the error check, so a failed login restores it too.
 */
#include "services/signin/AppleInterface.h"

#include "core/Debug.h"
#include "online/account/AccountNetworkFrame.h"
#include "platform/outside/AppleSignInService.h"
#include "platform/outside/Outside.h"

namespace {

void ExtendPingTime(bool extend) {
  // Skipped while there is no account frame.
  if (auto* frame = AccountNetworkFrame::Instance_noneCreate()) frame->RequestNotifyExtendCheckPingTime(extend);
}

void OnSignedIn(const AppleSignInService::Result& result, bool attaches) {
  ExtendPingTime(false);
  if (!result.error.empty()) return Debug::Log("Errors occurred: " + result.error);
  Debug::Log(Format("Display Name: {0}\nUser ID: {1}", result.displayName, result.userId));
  if (attaches) return AccountNetworkFrame::Instance().RequestAttachAppleLogin(result.userId);
  AccountNetworkFrame::Instance().RequestCheckAttachedAppleAccount(result.userId);
}

}  // namespace

void AppleInterface::Clear() {
  if (AppleInterface* self = Instance_noneCreate()) self->m_callback = nullptr;
}

void AppleInterface::OnCredentialState(std::string_view state, std::string_view error) {
  Debug::Log(Format("User credential state is: {0}", state));
  if (!error.empty()) Debug::Log(Format("Errors: {0}", error));
}

void AppleInterface::SignIn(Callback callback, bool attaches) {
  ExtendPingTime(true);
  m_callback = std::move(callback);
  // Captures the flag alone, so the answer does not depend on this object still being there.
  Outside<AppleSignInService>().Login([attaches](const auto& result) { OnSignedIn(result, attaches); });
}
