#pragma once

#include "engine/scene/Component.h"

class Label;
class Sprite;

// The whole seconds left on a clock, and perhaps a gauge that empties with them.
class UIObjectTimer : public Component {
 public:
  virtual void ChangePlayer(bool /*isMine*/) {}
  virtual void SetTime(float time, float rate);
  virtual void Clear();

 private:
  Ref<Label> labelTimer;
  OptionalRef<Sprite> sprTimer;

  COMPONENT(UIObjectTimer, Component, labelTimer, sprTimer);
};
