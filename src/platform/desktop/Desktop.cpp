#include "platform/desktop/Desktop.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>

#include "base/Format.h"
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
// Longer than this between two looks at the events, and the game was frozen: a blocking call, a stall of the disk.
constexpr auto kFreezeGrace = std::chrono::milliseconds(500);

// The run holds graphics resources, so it must end before the window does, however it ends.
struct RunGuard {
  ~RunGuard() { Engine::Shutdown(); }
};

void ConnectDevice(Window& window) {
  Device& device = Device::Current();
  Machine::Describe(device);
  device.openLink += [](std::string_view url) { Machine::OpenLink(url); };
  device.vibrate += [&window](int milliseconds) { window.Rumble(milliseconds); };
  device.alert += [&window](std::string_view title, std::string_view message) { window.Alert(title, message); };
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

// With RAVELIN_FRAME_LOG naming a file, each frame writes a line to it: when it was shown and how long it took from
// its start, both in milliseconds, for measuring the frame rate that a player gets.
class FrameLog {
 public:
  FrameLog() {
    if (const char* path = std::getenv("RAVELIN_FRAME_LOG"); path && *path) m_file.reset(std::fopen(path, "w"));
  }

  void Add(WallClock::time_point shown, std::chrono::duration<double, std::milli> took) {
    if (!m_file) return;
    const std::chrono::duration<double, std::milli> at = shown.time_since_epoch();
    std::fprintf(m_file.get(), "%.3f %.3f\n", at.count(), took.count());
    std::fflush(m_file.get());  // so that what measures it can count the frames so far
  }

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, std::fclose};
};

}  // namespace

void Run(const Program& program) {
  Machine::KeepHeapBetweenFrames();
  Window window(program.title);
  const RunGuard guard;
  ConnectDevice(window);
  program.start();

  FramePacer pacer(WallClock::now());
  FrameLog frames;
  bool isFirstFrame = true;
  auto lastLook = WallClock::now();
  while (!Engine::IsQuitRequested()) {
    std::this_thread::sleep_until(pacer.NextStep());
    const WallClock::time_point start = WallClock::now();
    const auto sinceLastLook = start - lastLook;
    const bool wasFrozen = sinceLastLook > kFreezeGrace;
    window.TakeEvents(wasFrozen ? Window::Arrived::WhileFrozen : Window::Arrived::Live);
    if (wasFrozen) {
      Log::Info(Format("The game was frozen for {0} ms; what was touched meanwhile is dropped",
                       std::chrono::duration_cast<std::chrono::milliseconds>(sinceLastLook).count()));
    }
    if (window.IsMinimised()) SleepWhileMinimised(window);
    lastLook = WallClock::now();
    for (int due = pacer.TakeDueSteps(WallClock::now()); due > 0 && !Engine::IsQuitRequested(); --due) Step(program);
    Engine::Guarded("drawing a frame", [] { Graphics::DrawFrame(); });
    window.Present();
    const WallClock::time_point shown = WallClock::now();
    Graphics::FrameTook(shown - start);
    frames.Add(shown, shown - start);
    if (std::exchange(isFirstFrame, false)) Log::Info("The first frame is on screen");
  }
}

}  // namespace Desktop
