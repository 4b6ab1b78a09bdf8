/*
 * Answers a login through Engine::Post with the error "Canceled" and empty user fields, so callers
 * take their failure path.
 */
#include "platform/outside/AppleSignInService.h"

#include "engine/scene/Engine.h"

namespace {

class LocalAppleSignIn final : public AppleSignInService {
 public:
  void Login(Delegate<void(const Result&)> done) override {
    Engine::Post([done] { done({.error = "Canceled"}); });
  }
};

}  // namespace

std::shared_ptr<AppleSignInService> AppleSignInService::MakeStandIn() { return std::make_shared<LocalAppleSignIn>(); }
