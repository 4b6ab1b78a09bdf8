#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/outside/SignInService.h"

// Signs the player in. The id that it keeps is the player's name at the account server.
class SocialManager : public Singleton<SocialManager> {
 public:
  void Init();
  void SignInWithGoogle(Delegate<void(bool isSignedIn)> done);
  const std::string& UserID() const { return userID; }

  void OnSignInSilently();
  void OnGamesSignIn();
  void SignOutFromGoogle();
  void OnDisconnect();

 private:
  using Error = std::optional<SignInService::Error>;

  void OnSignIn(bool isSilent, bool useGameSignIn);
  void OnDependenciesChecked(const Error& error);
  void OnAuthenticationFinished(const SignInService::Result& result);

  std::optional<SignInService::Configuration> configuration;
  bool m_canAuthenticate = false;
  std::string userID;
  Delegate<void(bool)> callback;
};
