/*
 * Signs in from a local setting, and posts each answer to the engine instead of calling back
 * inside the request.
 */
#include "platform/outside/SignInService.h"

#include "base/Settings.h"
#include "engine/scene/Engine.h"

namespace {

class LocalSignIn final : public SignInService {
 public:
  void CheckDependencies(Delegate<void(const std::optional<Error>&)> done) override {
    Engine::Post([done] { done(std::nullopt); });
  }

  void SignIn(const Configuration&, bool, Delegate<void(const Result&)> done) override {
    // Read at the call, so a change of the setting before the answer runs does not alter this
    // result.
    const std::string id = Settings::Get("sign_in_id");
    Engine::Post([done, id] { done({.isCanceled = id.empty(), .userId = id, .displayName = "Archer"}); });
  }

  void Authenticate(const std::string&, Delegate<void(const std::optional<Error>&)> done) override {
    CheckDependencies(std::move(done));
  }
};

}  // namespace

std::shared_ptr<SignInService> SignInService::MakeStandIn() { return std::make_shared<LocalSignIn>(); }
