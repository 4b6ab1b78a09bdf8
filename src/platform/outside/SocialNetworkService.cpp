/*
 * Answers each request with the same posted, cancelled result and reports no current token.
 */
#include "platform/outside/SocialNetworkService.h"

#include "engine/scene/Engine.h"

namespace {

class LocalSocialNetwork final : public SocialNetworkService {
 public:
  std::optional<AccessToken> CurrentToken() const override { return std::nullopt; }
  void LogIn(const std::vector<std::string>&, Done done) override { Cancel(done); }
  void RefreshToken(Done done) override { Cancel(done); }
  void Query(const std::string&, Done done) override { Cancel(done); }
  void SendAppRequest(const AppRequest&, Done done) override { Cancel(done); }
  void ShareLink(const Link&, Done done) override { Cancel(done); }
  void ShareToFeed(Done done) override { Cancel(done); }
  void GetAppLink(Done done) override { Cancel(done); }

 private:
  // Leaves error empty, so a caller must test IsSuccess or isCancelled: an empty error alone does
  // not mean success here.
  static void Cancel(const Done& done) {
    // The lambda takes its own copy, because the caller's delegate is gone once the request has
    // returned.
    Engine::Post([done] { done({.isCancelled = true}); });
  }
};

}  // namespace

std::shared_ptr<SocialNetworkService> SocialNetworkService::MakeStandIn() {
  return std::make_shared<LocalSocialNetwork>();
}
