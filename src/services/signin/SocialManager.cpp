/*
 * Signs the player in through the platform's service and keeps the user id. Init sets the
 * configuration and starts a dependency check, whose outcome decides whether a later sign-in is
 * also authenticated with its id token. The sign-in variants all meet in OnSignIn, which differs
 * by two flags, and all come back through OnAuthenticationFinished.
 */
#include "services/signin/SocialManager.h"

#include <utility>

#include "base/Settings.h"
#include "core/Debug.h"
#include "platform/outside/Outside.h"

namespace {

void LogAuthentication(const std::optional<SignInService::Error>& error) {
  if (!error) return Debug::Log("Sign In Successful.");
  if (error->code != 0) Debug::Log(Format("\nError code = {0} Message = {1}", error->code, error->message));
}

std::string DescribeFailure(const SignInService::Result& result) {
  // The caller comes here for an error or a cancel, so no error means a cancel.
  if (!result.error) return "Canceled";
  if (result.error->status.empty()) return "Got Unexpected Exception?!?" + result.error->message;
  return Format("Got Error: {0} {1}", result.error->status, result.error->message);
}

}  // namespace

void SocialManager::Init() {
  // A set configuration marks that Init has run, so a second call does not repeat the check.
  if (configuration) return;
  configuration = {.webClientId = Settings::Get("sign_in_client_id")};
  Outside<SignInService>().CheckDependencies({this, &SocialManager::OnDependenciesChecked});
}

void SocialManager::SignInWithGoogle(Delegate<void(bool)> done) {
  callback = std::move(done);
  Debug::Log("Calling SignIn");
  OnSignIn(false, false);
}

void SocialManager::OnSignInSilently() { OnSignIn(true, false); }
void SocialManager::OnGamesSignIn() { OnSignIn(false, true); }
void SocialManager::SignOutFromGoogle() { Outside<SignInService>().SignOut(); }
void SocialManager::OnDisconnect() { Outside<SignInService>().Disconnect(); }

void SocialManager::OnSignIn(bool isSilent, bool useGameSignIn) {
  // Before Init the request starts from a default configuration. The copy keeps the flags below
  // out of the stored one.
  SignInService::Configuration request = configuration.value_or(SignInService::Configuration());
  request.useGameSignIn = useGameSignIn;
  request.requestIdToken = !useGameSignIn;
  Outside<SignInService>().SignIn(request, isSilent, {this, &SocialManager::OnAuthenticationFinished});
}

void SocialManager::OnDependenciesChecked(const Error& error) {
  m_canAuthenticate = !error;
  if (!error) return Debug::Log("Success");
  Debug::Log(error->status.empty() ? "Dependency check was not completed. Error : " + error->message : error->status);
}

void SocialManager::OnAuthenticationFinished(const SignInService::Result& result) {
  // Taken out before it runs, so it fires once, and a sign-in started from within it can store its
  // own callback.
  const Delegate<void(bool)> done = std::exchange(callback, nullptr);
  if (result.error || result.isCanceled) {
    Debug::Log(DescribeFailure(result));
    return done(false);
  }
  // Stored ahead of the callback, which can then read UserID().
  userID = result.userId;
  done(true);
  Debug::Log("Welcome: " + result.displayName + "!");
  if (m_canAuthenticate) Outside<SignInService>().Authenticate(result.idToken, &LogAuthentication);
}
