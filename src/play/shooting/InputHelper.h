#pragma once

#include <vector>

#include "base/Math.h"

// Questions about this frame's touches. Positions are in screen pixels, with z 0.
namespace InputHelper {

bool IsPress();    // a finger is on the screen
bool IsPressed();  // one came down in this frame
bool IsUped();     // one was lifted in this frame
bool IsPressedBackButton();

// Of the first touch; zero without one.
Vec3 TouchPos();
Vec3 TouchPos01();
std::vector<Vec3> TouchPosArray();
Vec3 MousePos();
Vec3 MousePos01();
// No supported device has an accelerometer.
inline Vec3 tilt() { return {}; }

float TouchDeltaTime();
// What scales the first touch's movement to one frame.
float TouchDeltaRev();

}  // namespace InputHelper
