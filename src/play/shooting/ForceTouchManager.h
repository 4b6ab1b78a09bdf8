#pragma once

#include <string_view>
#include <vector>

#include "core/ComponentSingleton.h"
#include "engine/input/Input.h"

ENUM(ForceTouchState, Available, Unavailable, Unknown, IncompatibleOS);

struct NativeTouch {
  int id = 0;
  Vec2 pos;
  Vec2 delta;
  TouchPhase phase = TouchPhase::Began;
  float force = 0;
  float maxforce = 0;
  float radius = 0;
  float radiusTolerance = 0;
};

// Keeps the touches of a pressure-sensitive screen. No supported platform has one, so a button cancels the draw.
class ForceTouchManager final : public ComponentSingleton<ForceTouchManager> {
 public:
  void UpdateForceTouch(std::string_view) { forceTouchState = ForceTouchState::IncompatibleOS; }
  void AddCallback() {}
  void RemoveCallback() {}

  void HandleNativeInput(NativeTouch touch);
  void HandleInput(int pointerId, TouchPhase phase, Vec2 position, Vec2 deltaPosition);
  // A touch that is not reported again before the next call disappears.
  void UpdateNativeTouches();

  Delegate<void()> actionMaxForceTouch;
  Vec2 lastMousePos;
  float nativeTouchScale = 1;
  std::vector<NativeTouch> touches;
  bool supportsTouchRadius = false;
  ForceTouchState forceTouchState = ForceTouchState::Available;

 private:
  void OnAwake() override { Node().KeepAcrossScenes(); }
  void OnStart() override { UpdateForceTouch({}); }

  COMPONENT(ForceTouchManager, Component);
};
