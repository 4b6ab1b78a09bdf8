#pragma once

#include "play/cameras/IGameCamera.h"

// Flies along behind the arrow, slowing towards the end, and closes in on its hit.
class MoveCamera : public IGameCamera {
 public:
  void On(const ShotView& shot) override;
  void OnMiss() override;
  void OnCollision(TargetObject* target, ArrowObject& arrow) override;

 protected:
  // The camera takes as long as the arrow would for this much more than the flight.
  virtual float ExtraDistance() const { return 15; }
  virtual float DrawSideOffset(float range) const;
  virtual Vec3 PointOnPath(float progress) const;

  void PlanPath(const ShotView& shot);
  Sequence Follow();

  Vec3 m_startPos;
  Vec3 m_targetPos;

 private:
  float m_startAddHeight = 2;
  float m_startSideRange = 7;
  float m_destAddHeight = -0.5f;
  float m_destSideRange = 2;
  float m_moveTime = 0;

  COMPONENT(MoveCamera, IGameCamera, m_startAddHeight, m_startSideRange, m_destAddHeight, m_destSideRange);
};
