/*
 * Runs the program one frame at a time. Step calls the world, the timers and the registered frame
 * tasks in a fixed order, and later stages rely on what earlier ones did. Posted calls and the
 * pause, focus and quit flags belong to one run and are forgotten at Shutdown, while the task
 * lists are plain statics and stay for the next run.
 */
#include "engine/scene/Engine.h"

#include <array>
#include <mutex>

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/archives/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/runtime/FrameClock.h"
#include "engine/scene/runtime/World.h"

namespace {

struct State {
  // Post may come from another thread, so `posted` is touched only with this held.
  std::mutex mutex;
  std::vector<Delegate<void()>> posted;
  bool isPaused = false;
  bool isFocused = true;
  bool isQuitRequested = false;
};

std::vector<void (*)()>& TasksOf(FrameTask::Phase phase) {
  static std::array<std::vector<void (*)()>, FrameTask::kPhaseCount> tasks;
  return tasks[phase];
}

void LoadWaitingScene() {
  World& world = World::Get();
  // The request is cleared before loading, so a scene that fails to load is not tried again each
  // frame. The caller has checked that there is one.
  const std::string path = "Scenes/" + *std::exchange(world.sceneToLoad, std::nullopt);
  const std::shared_ptr<Template> scene = Resources::Load<Template>(path);
  if (!scene || !scene->IsScene()) return Log::Error("There is no scene " + path);
  world.ReplaceScenes(scene->Root());
}

void RunPosted() {
  State& state = PerRun<State>();
  std::unique_lock lock(state.mutex);
  // Takes the whole queue and unlocks before calling. A call that posts again therefore does not
  // deadlock, and its new call waits for the next frame.
  const std::vector<Delegate<void()>> calls = std::exchange(state.posted, {});
  lock.unlock();
  for (const Delegate<void()>& call : calls) Engine::Guarded("a posted call", call);
}

}  // namespace

namespace Engine {

void Step() {
  World& world = World::Get();
  FrameClock::Get().BeginFrame();
  Log::Flush();
  // Loading happens before the other stages, never in the middle of one; a scene requested later
  // in this frame waits for the next Step.
  if (world.sceneToLoad) Guarded("a scene load", &LoadWaitingScene);
  world.RunStarts();
  RunPosted();
  FrameTask::Run(FrameTask::Services);
  FrameTask::Run(FrameTask::Input);
  FrameTask::Run(FrameTask::WidgetInput);
  world.RunFixedSteps();
  world.RunUpdates();
  // A second round, for components that came into being during the updates, before timers and late
  // updates run.
  world.RunStarts();
  world.Timers().RunInvocations();
  world.Timers().RunSequences();
  FrameTask::Run(FrameTask::Clips);
  world.RunLateUpdates();
  FrameTask::Run(FrameTask::Simulation);
  FrameTask::Run(FrameTask::Layout);
  world.Timers().RunEndOfFrame();
  world.FinishFrame();
}

void Post(Delegate<void()> call) {
  State& state = PerRun<State>();
  const std::scoped_lock lock(state.mutex);
  state.posted.push_back(std::move(call));
}

void SetPaused(bool paused) {
  // Repeated reports of the same state are dropped; components hear of changes only.
  if (std::exchange(PerRun<State>().isPaused, paused) != paused) World::Get().ReportPause(paused);
}

void SetFocused(bool focused) {
  if (std::exchange(PerRun<State>().isFocused, focused) != focused) World::Get().ReportFocus(focused);
}

void Quit() { PerRun<State>().isQuitRequested = true; }

bool IsQuitRequested() { return PerRun<State>().isQuitRequested; }

void Shutdown() {
  // The world quits while the run's state still exists, and the log is flushed before the reset.
  World::Get().Quit();
  Log::Flush();
  RunState::Reset();
}

void Guarded(std::string_view origin, const Delegate<void()>& call) {
  try {
    call();
  } catch (const std::exception& exception) {
    Log::Exception(exception, origin);
  }
}

}  // namespace Engine

FrameTask::FrameTask(Phase phase, void (*task)()) { TasksOf(phase).push_back(task); }

void FrameTask::Run(Phase phase) {
  // Tasks run in order of registration, each guarded by itself, so one that throws does not keep
  // the rest from their turn.
  for (void (*task)() : TasksOf(phase)) Engine::Guarded("an engine task", task);
}
