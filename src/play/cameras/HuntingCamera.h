#pragma once

#include "play/cameras/MoveCamera.h"

// A follow camera that stays with the arrow after the hit, for targets that run off with it.
class HuntingCamera final : public MoveCamera {
 public:
  void On(const ShotView& shot) override;
  void OnCollision(TargetObject* target, ArrowObject& arrow) override;
  void OnModeSet() override;

 private:
  float ExtraDistance() const override { return m_distanceOffset; }
  Sequence Chase(Ref<SceneObject> head);

  float m_distanceOffset = 50;
  float m_arrowDeltaRate = 1;

  COMPONENT(HuntingCamera, MoveCamera, m_distanceOffset, m_arrowDeltaRate);
};
