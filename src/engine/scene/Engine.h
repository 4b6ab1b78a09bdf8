#pragma once

#include <string_view>

#include "base/Delegate.h"

// The run of the program, frame by frame. It needs no window: the desktop loop and the tests drive it alike.
namespace Engine {

// One sixtieth of a second: a waiting scene load, posted calls, input, fixed step, updates, invocations and
// sequences, clips, late updates, layout, end-of-frame waits, destruction.
void Step();

// Has `call` run on the main thread early in the next frame. From any thread.
void Post(Delegate<void()> call);

// What the platform reports.
void SetPaused(bool paused);
void SetFocused(bool focused);

// Asks whoever drives the frames to stop and call Shutdown.
void Quit();
bool IsQuitRequested();

// Tells every component, destroys every object and forgets all state of the run. The next Step begins a new run.
void Shutdown();

// Calls it, logging an exception that leaves it.
void Guarded(std::string_view origin, const Delegate<void()>& call);

}  // namespace Engine

// Gives one of the engine's systems its turn in every frame:  const FrameTask kTask(FrameTask::Clips, &StepClips);
class FrameTask {
 public:
  enum Phase { Services, Input, WidgetInput, Clips, Simulation, Layout, kPhaseCount };

  FrameTask(Phase phase, void (*task)());

  static void Run(Phase phase);
};
