#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/scene/Engine.h"
#include "soak/SoakRun.h"

namespace {

using Soak = SoakRun;
using testing::Contains;
using testing::HasSubstr;

TEST_F(Soak, Offline) { Monkey(Mode::Offline); }
TEST_F(Soak, SignedInWithAFailingServer) { Monkey(Mode::SignedIn); }
TEST_F(Soak, Versus) { Monkey(Mode::Versus); }

// The monkey's own eyes, each shown what it must find: a call that holds the main thread for 20 s, as a slow server's
// answer does, while no frame is counted; an error that no mode expects; and a purse that the server changed behind
// the game's back.
TEST_F(Soak, FindsAFreezeAnErrorAndAPurseThatTheServerDoesNotHold) {
  bool isDone = false;
  meddle = [&](double seconds) {
    if (seconds < 10 || std::exchange(isDone, true)) return;
    Engine::Post([] { std::this_thread::sleep_for(std::chrono::seconds(20)); });
    Log::Error("The bow string snapped");
    const Player& player = *UserManager::LocalPlayer();
    accounts->SetPurse(player.Chip() + 1000, player.Cash());
  };
  const std::vector<std::string> faults = Play(Mode::Versus, 0.01);
  EXPECT_THAT(faults, Contains(HasSubstr("The game froze for 2")));
  EXPECT_THAT(faults, Contains(HasSubstr("does not expect, on Main")));
  EXPECT_THAT(faults, Contains(HasSubstr("the account server")));
}

}  // namespace
