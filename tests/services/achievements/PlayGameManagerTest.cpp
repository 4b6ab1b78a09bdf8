/*
 * Checks when PlayGameManager signs in and which achievements a classic win reports. A scripted
 * games service writes each call into one string, and the tests raise its events by hand to play
 * the part of the platform.
 */
#include "engine/scene/Engine.h"
#include "platform/outside/GamesService.h"
#include "platform/outside/Outside.h"
#include "services/achievements/PlayGameManager.h"
#include "support/engine/Driver.h"

namespace {

class ScriptedGames final : public GamesService {
 public:
  bool IsSignedIn() const override { return false; }
  void Authenticate() override { calls += "sign in;"; }
  void ShowAchievements() override { calls += "show;"; }
  // Reported as finished, 100 of 100, which is what closes this achievement after a reload.
  std::vector<Achievement> Achievements() const override { return {{"classic_100", 100, 100}}; }
  void UnlockAchievement(const std::string& id, bool) override {
    calls += "unlock " + id + ";";
    // The answer is posted, so it reaches the manager after this call has returned and not in the
    // middle of it.
    Engine::Post([this, id] { unlocked(id, ""); });
  }
  void IncrementAchievement(const std::string& id, int) override {
    calls += id + ";";
    Engine::Post([this, id] { incremented(id, ""); });
  }

  std::string calls;
};

class PlayGameManagerTest : public Driver {
 protected:
  std::string Start() {
    PlugOutside<GamesService>(games);
    Spawn("<PlayGameManager/>");
    Run(1);
    // Taking the log also empties it, so the next check sees new calls only.
    return std::exchange(games->calls, "");
  }

  std::string Win() {
    PlayGameManager::Instance()->AchievementIncrement(eAchievementEvent::WinClassic);
    Step(5);
    return std::exchange(games->calls, "");
  }

  std::shared_ptr<ScriptedGames> games = std::make_shared<ScriptedGames>();
};

TEST_F(PlayGameManagerTest, WinsCountTowardsWhatIsStillOpen) {
  Start();
  // Nothing is sent before the sign-in has succeeded, which an empty error text reports.
  EXPECT_EQ(Win(), "");
  games->authenticated("");
  EXPECT_EQ(Win(), "unlock classic_1;classic_100;classic_1000;");
  games->dataReloaded(GamesService::kAllAchievementsKey);
  // The first win unlocked classic_1 and the reload shows classic_100 complete, so only
  // classic_1000 still counts.
  EXPECT_EQ(Win(), "classic_1000;");
}

TEST_F(PlayGameManagerTest, AfterTheFirstRunOnlyTheAchievementsButtonSignsIn) {
  EXPECT_EQ(Start(), "sign in;");
  Restart();
  EXPECT_EQ(Start(), "");
  PlayGameManager::Instance()->ShowAchievementUI();
  // A refused sign-in must not open the list. The log ends with a single show, which belongs to
  // the success that follows.
  games->authenticated("refused");
  games->authenticated("");
  EXPECT_EQ(games->calls, "sign in;show;");
}

}  // namespace
