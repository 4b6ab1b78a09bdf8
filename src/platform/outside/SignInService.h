#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Delegate.h"

// The provider that tells who the player is, and the authentication service behind it.
// The stand-in signs in as the setting sign_in_id, and counts as cancelled while that is empty.
class SignInService {
 public:
  struct Configuration {
    std::string webClientId;
    bool requestEmail = true;
    bool requestIdToken = true;
    bool useGameSignIn = false;
  };
  struct Error {
    int code = 0;
    std::string status;  // empty when the error is not the provider's own
    std::string message;
  };
  struct Result {
    std::optional<Error> error = {};
    bool isCanceled = false;
    std::string userId = {};
    std::string displayName = {};
    std::string idToken = {};
  };

  static std::shared_ptr<SignInService> MakeStandIn();
  virtual ~SignInService() = default;

  // An error with a status tells what is missing; one without, why the check did not finish.
  virtual void CheckDependencies(Delegate<void(const std::optional<Error>&)> done) = 0;
  virtual void SignIn(const Configuration& configuration, bool isSilent, Delegate<void(const Result&)> done) = 0;
  virtual void Authenticate(const std::string& idToken, Delegate<void(const std::optional<Error>&)> done) = 0;
  virtual void SignOut() {}
  virtual void Disconnect() {}
};
