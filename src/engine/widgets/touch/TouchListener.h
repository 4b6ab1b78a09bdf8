#pragma once

#include "base/Math.h"

// For a component that wants the touches of the area on its object. Distances are in screen pixels.
class TouchListener {
 public:
  virtual void OnPress(bool /*isPressed*/) {}
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnDragOver() {}
  virtual void OnDragOut() {}
  virtual void OnClick() {}
  virtual void OnClickLost() {}  // the press has turned into the drag of a list
  virtual void OnScroll(float /*notches*/) {}

  // Otherwise the scroll view around the object gets its presses, drags and turns of the wheel as well.
  virtual bool KeepsDrags() const { return false; }

 protected:
  ~TouchListener() = default;
};
