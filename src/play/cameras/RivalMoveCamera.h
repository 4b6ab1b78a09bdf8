#pragma once

#include "play/cameras/MoveCamera.h"

// The calmer follow camera of single play and of the rival's shots: slower, at an even pace, and on the left.
class RivalMoveCamera final : public MoveCamera {
 public:
  void On(const ShotView& shot) override;

 private:
  float ExtraDistance() const override { return 30; }
  float DrawSideOffset(float range) const override;
  Vec3 PointOnPath(float progress) const override { return Math::Lerp(m_startPos, m_targetPos, progress); }

  COMPONENT(RivalMoveCamera, MoveCamera);
};
