#pragma once

#include <memory>
#include <string>

#include "base/Delegate.h"

// Sign in with Apple. With the stand-in every attempt is cancelled.
class AppleSignInService {
 public:
  struct Result {
    std::string error;  // empty on success
    std::string userId = {};
    std::string displayName = {};
  };

  static std::shared_ptr<AppleSignInService> MakeStandIn();
  virtual ~AppleSignInService() = default;

  virtual void Login(Delegate<void(const Result&)> done) = 0;
};
