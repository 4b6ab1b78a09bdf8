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

// From the window or a test. 720 x 1280 at first.
void Resize(int realWidth, int realHeight);

}  // namespace Screen
