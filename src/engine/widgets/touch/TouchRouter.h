#pragma once

#include <map>

#include "base/Math.h"
#include "base/Ref.h"

class SceneObject;
class ScrollView;
struct Touch;

// Turns each frame's touches into presses, drags and clicks of the touch areas under them.
class TouchRouter {
 public:
  static TouchRouter& Current();

  void Step();

  Vec2 Position() const { return m_position; }
  // Whether a finger holds this object or one below it.
  bool IsPressing(const SceneObject& object) const;

 private:
  struct Finger {
    Ref<SceneObject> pressed;
    Ref<SceneObject> hovered;
    Ref<ScrollView> list;  // held apart from the row, which may be recycled under the finger
    Vec2 start;
    Vec2 last;
    bool isDragging = false;
    bool mayClick = true;
  };

  void Route(const Touch& touch);
  void Press(Finger& finger);
  void Move(Finger& finger);
  void Release(const Finger& finger, bool isLifted);
  void TurnWheel(float notches);

  std::map<int, Finger> m_fingers;
  Vec2 m_position;
};
