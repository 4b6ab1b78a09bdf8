#include <benchmark/benchmark.h>

#include "Budget.h"
#include "engine/input/Screen.h"
#include "support/game/MatchDriver.h"

namespace {

// A timed stage with a goal out of reach, in which the archer draws, aims and shoots without end.
class EndlessStage final : public MatchDriver {
 public:
  EndlessStage() {
    OpenSaga();
    SetStage(Enum_ConstraintType::Time, 100'000, 100'000, 100'000, 100'000);
    PlayStage();
  }

  void PlayOneStep() {
    constexpr int kAimSteps = 90;
    if (Match().GetState() != GameState::WaitForShot) {
      m_turnSteps = 0;
    } else if (++m_turnSteps == 2) {
      PressAt(Screen::Size() / 2.f);
    } else if (m_turnSteps == kAimSteps) {
      Release();
    }
    Step();
  }

 private:
  void TestBody() override {}

  int m_turnSteps = 0;
};

void GameStepInPlay(benchmark::State& state) {
  EndlessStage stage;
  for (auto _ : state) stage.PlayOneStep();
  Budget::Milliseconds(state, 0.3);
}
BENCHMARK(GameStepInPlay)->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace
