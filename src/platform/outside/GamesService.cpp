/*
 * Stands for a player who never signs in: each request is answered through Engine::Post by its own
 * event, carrying the same error text.
 */
#include "platform/outside/GamesService.h"

#include "engine/scene/Engine.h"

namespace {

constexpr char kSignedOut[] = "Signed out";

class LocalGames final : public GamesService, public Trackable {
 public:
  bool IsSignedIn() const override { return false; }
  void ShowAchievements() override {}
  std::vector<Achievement> Achievements() const override { return {}; }

  void Authenticate() override {
    Engine::Post({this, [this] { authenticated(kSignedOut); }});
  }

  void UnlockAchievement(const std::string& id, bool) override {
    // The id is copied into the callback, so the caller's string may be gone by then, and
    // listeners can tell which achievement failed.
    Engine::Post({this, [this, id] { unlocked(id, kSignedOut); }});
  }

  void IncrementAchievement(const std::string& id, int) override {
    Engine::Post({this, [this, id] { incremented(id, kSignedOut); }});
  }
};

}  // namespace

std::shared_ptr<GamesService> GamesService::MakeStandIn() { return std::make_shared<LocalGames>(); }
