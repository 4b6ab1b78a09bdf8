#include <benchmark/benchmark.h>

#include <stdexcept>

#include "Budget.h"
#include "base/Clock.h"
#include "lobby/versus/VersusLobbyDriver.h"
#include "support/game/ArcheryDriver.h"

namespace {

// The game without a window, stepped on its own clock as the tests step it and played by the test driver's touches.
// It must run at least this many times faster than a player would see it.
constexpr double kLeastTimesRealTime = 50;

void Require(bool isDone, const char* what) {
  if (!isDone) throw std::runtime_error(what);
}

// Offline from the title: the map, the first stage's card, the stage played to its result, and back on the map.
class SagaRun final : public ArcheryDriver {
 public:
  void Play() {
    StartOffline();
    WaitFor("PanelSagaSelect/trail");
    Tap("PanelSagaSelect/trail/1/btnChallenge");
    Tap("PanelPopupStageInfo/btnStart");
    Require(WaitForOwnTurn(60), "The stage did not start");
    Require(ShootAtCentreUntil([this] { return IsShown("PanelPopupChallengeResult/btnMenu"); }), "No result came");
    Tap("PanelPopupChallengeResult/btnMenu");
    WaitFor("PanelSagaSelect/trail");
  }

 private:
  void TestBody() override {}
};

// Signed in, through the lobby into a classic match against the scripted server, won, to the result's payout.
class VersusRun final : public VersusLobbyDriver {
 public:
  void Play() {
    SetUp();
    server->rival.aiLevel = 1;
    server->rivalPoints = {9};
    ChooseStage("btnClassicPlay", kClassic);
    PlayChosen(CommonDefines::GameMode::PvP_Match);
    Shoot(10);
    WaitForPayout();
  }

 private:
  void TestBody() override {}
};

template <class Run>
void WholeGame(benchmark::State& state) {
  double gameSeconds = 0;
  for (auto _ : state) {
    Run run;
    const DateTime start = Clock::UtcNow();
    run.Play();
    gameSeconds += (Clock::UtcNow() - start).TotalSeconds();
  }
  Budget::RealTime(state, gameSeconds / static_cast<double>(state.iterations()), kLeastTimesRealTime);
}

BENCHMARK(WholeGame<SagaRun>)->Name("WholeGameSaga")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(WholeGame<VersusRun>)->Name("WholeGameVersus")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
