#pragma once

#include <span>
#include <string_view>

#include "base/Enum.h"
#include "base/Math.h"

ENUM(TouchPhase, Began, Moved, Stationary, Ended, Canceled);

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // in screen pixels, y up
  Vec2 delta;
  float deltaTime = 0;
};

// What the player did since the last frame. It stays the same throughout a frame.
namespace Input {

// Oldest first. A touch that has ended stays listed for that frame.
std::span<const Touch> Touches();
bool IsBackPressed();
Vec2 MousePosition();
float Wheel();
std::string_view TypedText();  // '\b' rubs out, '\n' submits

// Reports from the window or a test, taken up by the next frames. A press and a release between two frames both show.
void Press(int fingerId, Vec2 position);
void Move(int fingerId, Vec2 position);
void Release(int fingerId);
void CancelTouches();
void PressBack();
void Hover(Vec2 position);
void TurnWheel(float notches);
void Type(std::string_view text);

}  // namespace Input
