#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Budget.h"
#include "Memory.h"
#include "SagaStage.h"
#include "engine/input/Device.h"
#include "engine/input/Screen.h"
#include "lobby/versus/VersusLobbyDriver.h"

namespace {

// Past the first frames of a place, when what the screen before it showed has left the card.
constexpr int kFrames = 30;
constexpr double kLimit = 200;  // MB
constexpr double kKilobytesPerMegabyte = 1024;

// Signed in, through the lobby into a classic match against the scripted game server, won, to the result's payout,
// with every frame drawn on the way, smoothed in the match.
class VersusMatch final : public VersusLobbyDriver {
 public:
  VersusMatch() { Screen::Resize(SagaStage::kFrame.x, SagaStage::kFrame.y); }

  void Play() {
    drawsFrames = true;
    SetUp();
    Device::Current().isHighQuality = true;
    server->rival.aiLevel = 1;
    server->rivalPoints = {9};
    ChooseStage("btnClassicPlay", kClassic);
    PlayChosen(CommonDefines::GameMode::PvP_Match);
    Step(kFrames);
    Shoot(10);
    WaitForPayout();
  }

 private:
  void TestBody() override {}
};

// A line of /proc/self/status, such as "VmHWM:  262144 kB".
long Kilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field) && line[field.size()] == ':') return std::stol(line.substr(field.size() + 1));
  }
  return -1;
}

// In a process of its own, from the start of the program; with smoothed edges, which cost the most.
void MeasurePlace(benchmark::State& state, const std::string& place) {
  const std::string command =
      fmt::format("'{}' {} {}", std::filesystem::read_symlink("/proc/self/exe").string(), Memory::kReportAt, place);
  long resident = -1, peak = -1;
  for (auto _ : state) {
    const std::unique_ptr<FILE, decltype(&pclose)> child(popen(command.c_str(), "r"), pclose);
    if (!child || std::fscanf(child.get(), "%ld %ld", &resident, &peak) != 2) {
      return state.SkipWithError("The measuring process printed no figures");
    }
  }
  Budget::Megabytes(state, static_cast<double>(peak) / kKilobytesPerMegabyte,
                    static_cast<double>(resident) / kKilobytesPerMegabyte, kLimit);
}

void MapMemory(benchmark::State& state) { MeasurePlace(state, "map"); }

void StageMemory(benchmark::State& state) { MeasurePlace(state, std::to_string(state.range(0))); }

void VersusMemory(benchmark::State& state) { MeasurePlace(state, "versus"); }

BENCHMARK(MapMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StageMemory)
    ->Arg(SagaStage::kMeadow)
    ->Arg(SagaStage::kForest)
    ->Arg(SagaStage::kCanyon)
    ->Arg(SagaStage::kSnow)
    ->Arg(SagaStage::kHarbour)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(VersusMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int Memory::ReportAt(std::string_view place) {
  // Anything the game logs goes to the error stream, which the benchmark leaves to the terminal.
  std::FILE* figures = stdout;
  if (place == "versus") {
    VersusMatch match;
    match.Play();
    std::fprintf(figures, "%ld %ld\n", Kilobytes("VmRSS"), Kilobytes("VmHWM"));
    std::fflush(figures);
    return 0;
  }
  {
    // The map is shown on the way, as a player sees it before a stage.
    SagaStage game;
    Device::Current().isHighQuality = true;
    for (int frame = 0; frame < kFrames; ++frame) game.Frame();
    if (place != "map") {
      game.WaitForTheFirstArrow(std::stoi(std::string(place)));
      Device::Current().isHighQuality = true;
      for (int frame = 0; frame < kFrames; ++frame) game.Frame();
      // What the bow, the scope, the cancel zone and the hit's score bring to the card counts too.
      game.ShootFirstArrow();
    }
    std::fprintf(figures, "%ld %ld\n", Kilobytes("VmRSS"), Kilobytes("VmHWM"));
    std::fflush(figures);
  }
  return 0;
}
