#pragma once

#include "base/Math.h"

// The part of the window that the game fills.
namespace Screen {

// The pixels in which touches and screen points are given: 1280 high at any window size, so that aim always feels the
// same, and as wide as the window's shape allows.
int Width();
int Height();
Vec2 Size();
float Dpi();

// Real pixels to one of those above.
float PixelScale();
// In real pixels. A window that is wider than 3:4 or taller than 9:21 has bars around this.
glm::ivec2 RealSize();
// Where a real pixel of the window, counted from its top left corner, lies on the screen.
Vec2 FromWindow(Vec2 pixel);

// From the window or a test. 720 x 1280 at first.
void Resize(int realWidth, int realHeight);

}  // namespace Screen
