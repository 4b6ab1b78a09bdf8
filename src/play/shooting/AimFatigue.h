#pragma once

#include "base/Math.h"
#include "play/shooting/AimData.h"

// Makes a long aim jumpy: random factors on the drag, from a range that grows while the finger stays down.
class AimFatigue {
 public:
  static constexpr int kLastStep = 3;

  void Begin(const AimData& tuning);
  // Takes the next step when the hold has lasted long enough for it.
  void CheckStep(float heldSeconds);
  // Draws new factors when they are due.
  void Advance(float seconds);

  int Step() const { return m_step; }
  Vec2 Factors() const { return m_factors; }

 private:
  AimData m_tuning;
  int m_step = 0;
  Vec2 m_factors{1};
  float m_untilNewFactors = 0;
};
