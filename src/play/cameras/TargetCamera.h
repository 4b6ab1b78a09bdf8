/*
 * Declares a camera that stands still during the flight and moves only after a hit.
 */
#pragma once

#include "play/cameras/IGameCamera.h"

// Waits near the target and watches the arrow come.
class TargetCamera final : public IGameCamera {
 public:
  void On(const ShotView& shot) override;
  // Its goal is its own position, so it turns on the spot, unless the ground limit lifts it.
  void OnMiss() override { Run(TurnToTarget(Node().Position())); }
  void OnCollision(TargetObject* target, ArrowObject& arrow) override;

 private:
  // A distance back from the target, as m_direction has length 1.
  float m_moveRate = 0.5f;
  float m_sideRange = 10;
  float m_heightRange = 10;

  COMPONENT(TargetCamera, IGameCamera, m_moveRate, m_sideRange, m_heightRange);
};
