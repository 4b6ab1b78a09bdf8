#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "Budget.h"
#include "SagaStage.h"
#include "engine/input/Device.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"

namespace {

constexpr glm::ivec2 kFrame = SagaStage::kFrame;
constexpr int kMeadow = SagaStage::kMeadow;
constexpr int kForest = SagaStage::kForest;
constexpr int kCanyon = SagaStage::kCanyon;
constexpr int kSnow = SagaStage::kSnow;
constexpr int kHarbour = SagaStage::kHarbour;

// With RAVELIN_SCREENS=<folder>, the frame that a row measures is kept there, to hold a change to the drawing against.
void KeepPicture(const std::string& name) {
  const char* folder = std::getenv("RAVELIN_SCREENS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  Graphics::SavePng(std::filesystem::path(folder) / (name + ".png"));
}

// A landscape as the archer sees it, with a full face at middle range, measured as the meadow's showcase is.
void MeasureField(benchmark::State& state, const char* land, bool smoothsEdges) {
  Screen::Resize(kFrame.x, kFrame.y);
  Device::Current().isHighQuality = smoothsEdges;
  const std::shared_ptr<Template> field = Template::Parse("Field", fmt::format(R"(
    <Node>
      <{0}/>
      <DriftingLeaves/>
      <Node at="0 0 36">
        <Mesh>
          <TargetEasel shadow="0.2"/>
          <TargetBoss at="0 4 0" shadow="0.3"/>
        </Mesh>
        <TargetFace at="0 4 0"/>
      </Node>
    </Node>)",
                                                                               land));
  field->Instantiate();
  SceneObject& eye = SceneObject::Create("Camera");
  eye.SetPosition({0, 4, 0});
  eye.AddComponent<Camera>().fieldOfView = 50;
  Engine::Step();
  Graphics::DrawFrame();
  KeepPicture(fmt::format("FieldFrame{0}_{1}", smoothsEdges ? "Smoothed" : "", land));
  const Budget::CpuTime cpu;
  for (auto _ : state) {
    Engine::Step();
    Graphics::DrawFrame();
    Graphics::WaitUntilDrawn();
  }
  cpu.Stop(state);
  state.counters["triangles"] = Graphics::DrawFrame().triangles;
  Engine::Shutdown();
}

void FieldFrame(benchmark::State& state, const char* land) {
  MeasureField(state, land, false);
  Budget::TimesOf(state, 6, "Floor");
}

void FieldFrameSmoothed(benchmark::State& state, const char* land) {
  MeasureField(state, land, true);
  Budget::TimesOf(state, 12, "Floor");
}

// A frame of the stage as the archer waits to draw, with the whole game around it: the bow, the scope and the HUD.
// The quality is set once the game runs: starting it begins a fresh run, and the game picks its own level.
void MeasureLandscape(benchmark::State& state, bool smoothsEdges) {
  SagaStage game;
  game.WaitForTheFirstArrow(static_cast<int>(state.range(0)));
  Device::Current().isHighQuality = smoothsEdges;
  game.Frame();
  KeepPicture(fmt::format("GameFrame{0}_{1}", smoothsEdges ? "Smoothed" : "", state.range(0)));
  const Budget::CpuTime cpu;
  for (auto _ : state) game.Frame();
  cpu.Stop(state);
  state.counters["triangles"] = Graphics::DrawFrame().triangles;
}

void GameFrame(benchmark::State& state) {
  MeasureLandscape(state, false);
  Budget::TimesOf(state, 6, "Floor");
}

void GameFrameSmoothed(benchmark::State& state) {
  MeasureLandscape(state, true);
  Budget::TimesOf(state, 12, "Floor");
}

// What the whole game's frame draws of a stage as the archer waits to draw, against the design's budget for a field.
void FieldBudget(benchmark::State& state) {
  constexpr int kMostTriangles = 20'000;
  constexpr int kMostDrawCalls = 60;
  SagaStage game;
  game.WaitForTheFirstArrow(static_cast<int>(state.range(0)));
  game.Frame();
  Graphics::Cost drawn;
  for (auto _ : state) drawn = game.Frame();
  Budget::Drawn(state, drawn.triangles, drawn.drawCalls, kMostTriangles, kMostDrawCalls);
}

// From the map's request to the field standing ready.
void StageLoad(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    SagaStage game;
    state.ResumeTiming();
    game.Enter(static_cast<int>(state.range(0)));
  }
  Budget::Milliseconds(state, 300);
}

#define EACH_FIELD(measure)                                        \
  BENCHMARK_CAPTURE(measure, Meadow, "MeadowLand")->UseRealTime(); \
  BENCHMARK_CAPTURE(measure, Forest, "ForestLand")->UseRealTime(); \
  BENCHMARK_CAPTURE(measure, Canyon, "CanyonLand")->UseRealTime(); \
  BENCHMARK_CAPTURE(measure, Snow, "SnowLand")->UseRealTime();     \
  BENCHMARK_CAPTURE(measure, Harbour, "HarbourLand")->UseRealTime()
BENCHMARK(Budget::Floor)->Name("Floor")->UseRealTime();
EACH_FIELD(FieldFrame);
BENCHMARK(Budget::Floor)->Name("Floor")->UseRealTime();
EACH_FIELD(FieldFrameSmoothed);

#define EACH_LANDSCAPE Arg(kMeadow)->Arg(kForest)->Arg(kCanyon)->Arg(kSnow)->Arg(kHarbour)
BENCHMARK(Budget::Floor)->Name("Floor")->UseRealTime();
BENCHMARK(GameFrame)->EACH_LANDSCAPE->UseRealTime();
BENCHMARK(Budget::Floor)->Name("Floor")->UseRealTime();
BENCHMARK(GameFrameSmoothed)->EACH_LANDSCAPE->UseRealTime();
BENCHMARK(FieldBudget)->EACH_LANDSCAPE->UseRealTime()->Iterations(1);
BENCHMARK(StageLoad)->EACH_LANDSCAPE->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
