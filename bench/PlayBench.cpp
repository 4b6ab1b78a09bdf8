/*
 * Times two costs of play on a stage where the bow is already drawn and aimed: solving the aimed
 * shot, and one step of the game.
 */
#include "Budget.h"
#include "play/shooting/Shooter.h"
#include "play/shooting/ShotSolver.h"
#include "support/game/ArcheryDriver.h"

namespace {

// A windy stage on the meadow, with the bow drawn on its target.
class DrawnBow final : public ArcheryDriver {
 public:
  DrawnBow() {
    constexpr int kWindyStage = 3;
    StartOffline();
    JumpIntoStage(kWindyStage);
    if (!WaitForOwnTurn()) throw std::runtime_error("The stage did not start");
    Draw();
    AimAt(CentreOf(*NearestTarget()));
  }

  using ArcheryDriver::Archer;
  using ArcheryDriver::Step;

 private:
  void TestBody() override {}
};

void Release(benchmark::State& state) {
  const DrawnBow game;
  // The game is not stepped here, so the solver starts from an unchanged scene in each iteration.
  // DoNotOptimize keeps the compiler from dropping a result nobody reads.
  for (auto _ : state) benchmark::DoNotOptimize(game.Archer().Solver().AimedShot(game.Archer().Sight()));
  Budget::Milliseconds(state, 1);
}

void PlayStep(benchmark::State& state) {
  DrawnBow game;
  for (auto _ : state) game.Step();
  Budget::Milliseconds(state, 0.3);
}

}  // namespace

BENCHMARK(Release)->UseRealTime()->Iterations(2000);
BENCHMARK(PlayStep)->UseRealTime()->Iterations(3000);
