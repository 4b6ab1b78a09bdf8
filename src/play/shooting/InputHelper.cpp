/*
 * Answers questions about touches and mouse straight from the engine's input and keeps no state,
 * so answers hold for the current frame only. Single positions come from the first touch in the
 * list.
 */
#include "play/shooting/InputHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/scene/Time.h"

namespace InputHelper {
namespace {

bool AnyTouchIs(TouchPhase phase) { return std::ranges::count(Input::Touches(), phase, &Touch::phase) > 0; }
// z is divided by 1 and stays as it is. On a screen 1080 wide, x = 540 becomes 0.5.
Vec3 InScreens(Vec3 pixels) { return pixels / Vec3(Screen::Size(), 1); }

}  // namespace

bool IsPress() { return !Input::Touches().empty(); }
bool IsPressed() { return AnyTouchIs(TouchPhase::Began); }
bool IsUped() { return AnyTouchIs(TouchPhase::Ended); }
bool IsPressedBackButton() { return Input::IsBackPressed(); }

Vec3 TouchPos() { return IsPress() ? Vec3(Input::Touches().front().position, 0) : Vec3(); }
Vec3 TouchPos01() { return InScreens(TouchPos()); }
Vec3 MousePos() { return {Input::MousePosition(), 0}; }
Vec3 MousePos01() { return InScreens(MousePos()); }

std::vector<Vec3> TouchPosArray() {
  std::vector<Vec3> positions;
  for (const Touch& touch : Input::Touches()) positions.emplace_back(touch.position, 0);
  return positions;
}

float TouchDeltaTime() { return IsPress() ? Input::Touches().front().deltaTime : Time::Delta(); }

float TouchDeltaRev() {
  // A frame of 0.016 s and a touch time of 0.032 s give 0.5. A touch time of 0 gives infinity or
  // no number, which is replaced by 1 below.
  const float ratio = Time::Delta() / TouchDeltaTime();
  return std::isfinite(ratio) ? ratio : 1;
}

}  // namespace InputHelper
