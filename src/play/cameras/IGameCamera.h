#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "core/CommonDefines.h"
#include "engine/scene/Component.h"

class ArrowObject;
class Camera;
class TargetObject;
struct ShootData;

// What a camera must know to show one shot.
struct ShotView {
  std::int64_t id = 0;  // the shooter's
  CommonDefines::FireType fireType = CommonDefines::FireType::Normal;
  float fVelocity = 0;
  Ref<SceneObject> targetTrans;  // the arrow's head
  Vec3 startPos;
  Vec3 destPos;
  Vec3 nearTargetPos;
  bool use_slow_cam = false;
  bool is_enough_far = false;
};

// Base of the cameras that show an arrow's flight.
class IGameCamera : public Component {
 public:
  virtual void On(const ShotView& shot) = 0;
  virtual void Off();
  virtual void OnMiss() = 0;
  virtual void OnCollision(TargetObject* target, ArrowObject& arrow) = 0;
  virtual void OnModeSet() {}
  virtual void SetShootData(const ShootData&) {}

  Camera& GetCamera() const;
  void SetGroundMaxHeight(float height) { m_fGroundMaxHeight = height; }

 protected:
  // Switches the camera on for a shot, with no move running.
  void Begin(const ShotView& shot);
  // Ends the running move and starts this one.
  void Run(Sequence move);
  void StartSlowMotionIfDue() const;
  Vec3 AboveGround(Vec3 point) const;
  bool IsArrowShown() const;
  void LookAtArrow();
  Sequence WatchArrow();

  // After a short pause, moves up to what was hit, ever faster. Ends when the subject is no longer known.
  Sequence CloseIn(Delegate<std::optional<Vec3>()> subject);
  // For a shot that never flew: turns to the nearest target, moving to `goal`.
  Sequence TurnToTarget(Vec3 goal);

  ShotView m_shot;
  Vec3 m_direction;
  Vec3 m_lastLookAtPos;

 private:
  Ref<Camera> m_camera;
  float m_fGroundMaxHeight = std::numeric_limits<float>::lowest();

  COMPONENT(IGameCamera, Component, m_camera);
};
