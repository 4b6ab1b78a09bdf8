/*
 * Draws the active cameras in order through one device, which is made when first needed, and keeps
 * what the frame cost. The device, the cost, the frame budget and any hold on the picture live in
 * one state per run. DrawFrame resets the cost and the passes add to it; FrameTook then reads it
 * to decide whether the frame's time counts towards the budget, which in turn sets the world's
 * smoothing and scale.
 */
#include "engine/render/Graphics.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Log.h"
#include "engine/input/Device.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPass.h"
#include "engine/render/FrameBudget.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/scene/Roster.h"

namespace Graphics {
namespace {

constexpr Color kBars = Color::Rgb(0x0C1626);

struct State {
  // Declared before the device, so that it is destroyed after it.
  std::optional<OffscreenContext> offscreen;
  std::optional<GlDevice> device;
  Cost cost;
  FrameBudget budget;
  std::optional<std::chrono::steady_clock::time_point> heldUntil;
  glm::ivec2 heldSize{};  // a frame of another size has to be drawn anew
};

bool IsHeld() {
  State& state = PerRun<State>();
  // The hold ends itself here, when its time is up or the screen's size has changed, so a missed
  // ReleaseFrame cannot freeze the picture.
  if (state.heldUntil &&
      (std::chrono::steady_clock::now() > *state.heldUntil || Screen::RealSize() != state.heldSize)) {
    state.heldUntil.reset();
  }
  return state.heldUntil.has_value();
}

GlDevice& Device() {
  State& state = PerRun<State>();
  if (!state.device) {
    state.offscreen.emplace();
    state.device.emplace();
  }
  return *state.device;
}

}  // namespace

// With the device filled in, Device() makes no offscreen context.
void UseCurrentContext() { PerRun<State>().device.emplace(); }

Cost DrawFrame() {
  PerRun<State>().cost = {};
  // The cost is already zeroed, so FrameTook leaves a held frame out of the budget.
  if (IsHeld()) return {};
  Device().BeginFrame(Screen::RealSize());

  // Those that fill textures go first, since the others may show them.
  std::vector<Camera*> cameras = Roster<Camera>::Members();
  // False sorts before true, so cameras with a target lead; within each group lower depths come
  // first, and equal ones keep the roster's order.
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
  const auto first = std::ranges::find_if(cameras, [](const Camera* camera) { return !camera->target; });
  // No camera clears the screen's colour in these cases, so a pass of its own does.
  if (first == cameras.end() || (*first)->clear == Camera::Clear::Depth) {
    Device().BeginPass({.view = View(Mat4(1), Mat4(1)), .clear = kBars});
  }
  for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
    const std::optional<Color> under = camera == first ? std::optional(kBars) : std::nullopt;
    CameraPass(**camera, Device(), PerRun<State>().cost, under).Draw();
  }
  return PerRun<State>().cost;
}

void Draw(const Camera& camera) { CameraPass(camera, Device(), PerRun<State>().cost).Draw(); }

void HoldFrame(std::chrono::milliseconds atMost, NextScreen next) {
  State& state = PerRun<State>();
  // Asks the state rather than Device(), which would create a device just to find that it has no
  // frame.
  if (!state.device || !state.device->HasFrame()) return;
  state.heldUntil = std::chrono::steady_clock::now() + atMost;
  state.heldSize = Screen::RealSize();
  state.device->ForgetScreen(next == NextScreen::Alike);
}

void ReleaseFrame() { PerRun<State>().heldUntil.reset(); }

void Present(glm::ivec2 windowSize) { Device().Present(windowSize, kBars); }

void FrameTook(std::chrono::duration<double, std::milli> frame) {
  State& state = PerRun<State>();
  if (!state.cost.drawsWorld) return;
  const FrameBudget::Step before = state.budget.Current();
  // The leading colons are needed: within this namespace, Device names the function above.
  state.budget.Took(frame, ::Device::Current().isHighQuality);
  if (state.budget.Current() == before) return;
  // Indexed by FrameBudget::Step, so the order must match that enum.
  constexpr const char* kHow[] = {"at its best", "without smoothing", "at three quarters of the size",
                                  "at half the size"};
  Log::Info(fmt::format("Drawing the world {}: frames took {:.1f} ms", kHow[static_cast<int>(state.budget.Current())],
                        state.budget.LastCost()));
}

bool SmoothsWorld() { return ::Device::Current().isHighQuality && PerRun<State>().budget.Smooths(); }

float WorldScale() { return PerRun<State>().budget.WorldScale(); }

size_t PictureBytes() { return Device().PictureBytes(); }

void WaitUntilDrawn() { Device().WaitUntilDrawn(); }

Image Capture() {
  DrawFrame();
  Image image = Device().ReadFrame();
  // Makes the picture opaque, whatever alpha the drawing left behind.
  for (Color32& pixel : image.pixels) pixel.a = 255;
  return image;
}

void SavePng(const std::filesystem::path& path) { Capture().SavePng(path); }

}  // namespace Graphics
