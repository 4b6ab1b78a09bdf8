/*
 * Fits the game's picture into the window and converts window pixels to screen units. Resize
 * settles the real size, and the scale and width follow from it.
 */
#include "engine/input/Screen.h"

#include "base/PerRun.h"

namespace Screen {
namespace {

constexpr int kHeight = 1280;
constexpr float kDpi = 320;
constexpr float kNarrowest = 9.f / 21;
constexpr float kWidest = 3.f / 4;

struct State {
  glm::ivec2 window{720, kHeight};
  glm::ivec2 real = window;
};

}  // namespace

int Width() { return Math::RoundToInt(static_cast<float>(RealSize().x) / PixelScale()); }

int Height() { return kHeight; }

Vec2 Size() { return {Width(), Height()}; }

float Dpi() { return kDpi; }

float PixelScale() { return static_cast<float>(RealSize().y) / kHeight; }

glm::ivec2 RealSize() { return PerRun<State>().real; }

Vec2 FromWindow(Vec2 pixel) {
  const State& state = PerRun<State>();
  // The bars are equal on both sides, so half the spare room is the picture's corner.
  const Vec2 corner = (state.window - state.real) / 2;
  return (Vec2(pixel.x, static_cast<float>(state.window.y) - pixel.y) - corner) / PixelScale();
}

void Resize(int realWidth, int realHeight) {
  State& state = PerRun<State>();
  // At least 1, since PixelScale() is divided by.
  state.window = glm::max(glm::ivec2(realWidth, realHeight), 1);
  // Each side limits the other: a 1000 x 1000 window gives a picture of 750 x 1000.
  const Vec2 most = Vec2(state.window.y, state.window.x) * Vec2(kWidest, 1 / kNarrowest);
  state.real = glm::min(state.window, glm::ivec2(glm::round(most)));
}

}  // namespace Screen
