#include "platform/desktop/Desktop.h"

#include <thread>
#include <utility>

#include "base/Log.h"

#include "engine/audio/Speakers.h"
#include "engine/input/Device.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Machine.h"
#include "platform/desktop/Window.h"

namespace Desktop {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int kStepsBetweenNetworkChecks = 2 * Time::kStepsPerSecond;

// The run holds graphics resources, so it must end before the window does, however it ends.
struct RunGuard {
  ~RunGuard() { Engine::Shutdown(); }
};

void ConnectDevice(Window& window) {
  Device& device = Device::Current();
  Machine::Describe(device);
  device.openLink += [](std::string_view url) { Machine::OpenLink(url); };
  device.vibrate += [&window](int milliseconds) { window.Rumble(milliseconds); };
  Speakers::Plug(Speakers::SoundCard());
}

void SleepWhileMinimised(Window& window) {
  Engine::SetPaused(true);
  Speakers::Current().SetPaused(true);
  while (window.IsMinimised() && !Engine::IsQuitRequested()) {
    window.WaitForEvent();
    window.TakeEvents();
  }
  Speakers::Current().SetPaused(false);
  Engine::SetPaused(false);
}

void Step(const Program& program) {
  if (program.needsNetwork && Time::FrameCount() % kStepsBetweenNetworkChecks == 0) {
    Device::Current().isReachable = Machine::HasNetwork();
  }
  Engine::Step();
}

}  // namespace

void Run(const Program& program) {
  Machine::KeepHeapBetweenFrames();
  Window window(program.title);
  const RunGuard guard;
  ConnectDevice(window);
  program.start();

  FramePacer pacer(WallClock::now());
  bool isFirstFrame = true;
  while (!Engine::IsQuitRequested()) {
    std::this_thread::sleep_until(pacer.NextStep());
    window.TakeEvents();
    if (window.IsMinimised()) SleepWhileMinimised(window);
    for (int due = pacer.TakeDueSteps(WallClock::now()); due > 0 && !Engine::IsQuitRequested(); --due) Step(program);
    Engine::Guarded("drawing a frame", [] { Graphics::DrawFrame(); });
    window.Present();
    if (std::exchange(isFirstFrame, false)) Log::Info("The first frame is on screen");
  }
}

}  // namespace Desktop
