#pragma once

#include "play/cameras/IGameCamera.h"

// Stays with the archer, watches the arrow go and zooms in on its hit.
class FovCamera final : public IGameCamera {
 public:
  void On(const ShotView& shot) override;
  void OnMiss() override {}
  void OnCollision(TargetObject*, ArrowObject&) override { Run(ZoomIn()); }

 private:
  Sequence ZoomIn();

  float m_decValue2nd = 30;   // degrees a second, at first
  float m_dev2Value2nd = 40;  // what that grows by in a second
  float m_minFov2nd = 7;

  COMPONENT(FovCamera, IGameCamera, m_decValue2nd, m_dev2Value2nd, m_minFov2nd);
};
