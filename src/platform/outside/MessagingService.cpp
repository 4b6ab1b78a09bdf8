/*
 * Answers the dependency check with Available through a posted call, so the answer does not run
 * inside CheckAndFixDependencies itself.
 */
#include "platform/outside/MessagingService.h"

#include "engine/scene/Engine.h"

namespace {

class LocalMessaging final : public MessagingService {
 public:
  void CheckAndFixDependencies(Delegate<void(Status)> done) override {
    Engine::Post([done] { done(Status::Available); });
  }
};

}  // namespace

std::shared_ptr<MessagingService> MessagingService::MakeStandIn() { return std::make_shared<LocalMessaging>(); }
