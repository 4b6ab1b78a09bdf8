#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "Budget.h"
#include "DataFolder.h"

namespace {

// What bench/RealWindow.sh measured of one run of the real game in a window under Xvfb, to the first result.
struct PlayerRun {
  int frames = 0;
  double medianInterval = 0, slowInterval = 0;  // ms: the median and the 95th percentile while aiming
  int missed = 0;                               // sixtieths of a second without a new picture while aiming
  double peak = 0, resident = 0;                // MB at the result
  double load = 0;                              // the machine's one-minute load average at the end
};

std::optional<PlayerRun> RunThePlayer() {
  const std::filesystem::path bench = std::filesystem::path(kDataFolder).parent_path() / "bench";
  const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "ravelin";
  const std::string command = "bash '" + (bench / "RealWindow.sh").string() + "' '" + game.string() + "'";
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  if (!output) return std::nullopt;
  std::string text;
  for (char buffer[256]; fgets(buffer, sizeof buffer, output.get());) text += buffer;
  PlayerRun run;
  int found = 0;
  std::istringstream lines(text);
  for (std::string word; lines >> word;) {
    if (word == "aim" && lines >> run.frames >> run.medianInterval >> run.slowInterval >> run.missed) ++found;
    if (word == "memory" && lines >> run.peak >> run.resident) ++found;
    if (word == "load" && lines >> run.load) ++found;
  }
  if (found != 3 || run.frames == 0) return std::nullopt;
  return run;
}

const std::optional<PlayerRun>& ThePlayersRun() {
  static const std::optional<PlayerRun> run = RunThePlayer();
  return run;
}

// One run serves both rows; each iteration is given the time of `seconds`, or the row fails without a run.
const PlayerRun* Measure(benchmark::State& state, double PlayerRun::*seconds) {
  const std::optional<PlayerRun>& run = ThePlayersRun();
  for (auto _ : state) {
    if (!run) {
      state.SkipWithError("The real game did not reach a result in a window (bench/RealWindow.sh)");
      break;
    }
    state.SetIterationTime(seconds ? (*run).*seconds / 1000 : 0);
  }
  return run ? &*run : nullptr;
}

// The stage while aiming, frame after frame, against a sixtieth of a second: what a player sees, not a ratio.
void RealWindowStage(benchmark::State& state) {
  const PlayerRun* run = Measure(state, &PlayerRun::medianInterval);
  if (!run) return;
  Budget::Frames(state, run->slowInterval, run->missed, run->frames, run->load);
  Budget::Milliseconds(state, 16.7);
}

// The most that the game held from its start to the first result, and what it holds there.
void RealWindowMemory(benchmark::State& state) {
  if (const PlayerRun* run = Measure(state, nullptr)) Budget::Megabytes(state, run->peak, run->resident, 200);
}

BENCHMARK(RealWindowStage)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RealWindowMemory)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
