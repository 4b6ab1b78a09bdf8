#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

// One simple motion of its own object, whatever the time scale. It starts afresh whenever the object is shown.
// Offset, angle and scale count from the pose that the object had; what does not change is left alone.
class Tween final : public Component {
 public:
  NESTED_ENUM(Ease, Linear, In, Out, InOut, Back);
  NESTED_ENUM(Loop, Once, Repeat, PingPong);

  void Play() { Start(/*isReversed=*/false); }
  void PlayReverse() { Start(/*isReversed=*/true); }
  bool IsPlaying() const { return m_motion.IsRunning(); }

  float fromScale = 1, toScale = 1;
  float fromAlpha = 1, toAlpha = 1;
  Vec2 fromOffset, toOffset;
  float fromAngle = 0, toAngle = 0;
  float duration = 0.25f;
  float delay = 0;
  Ease ease = Ease::Out;
  Loop loop = Loop::Once;
  bool playWhenShown = true;

  Event<void()> finished;

 private:
  void OnEnable() override;
  void OnDisable() override { m_motion.Stop(); }
  void Start(bool isReversed);
  Sequence Run(bool isReversed);
  void Apply(float progress);

  std::optional<Vec3> m_restScale;
  Vec2 m_appliedOffset;
  float m_appliedAngle = 0;
  SequenceHandle m_motion;

  COMPONENT(Tween, Component, fromScale, toScale, fromAlpha, toAlpha, fromOffset, toOffset, fromAngle, toAngle,
            duration, delay, ease, loop, playWhenShown);
};
