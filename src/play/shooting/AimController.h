#pragma once

#include "engine/scene/Component.h"
#include "play/shooting/AimData.h"
#include "play/shooting/AimFatigue.h"

class Camera;
class Shooter;

// Turns an archer's bow like a joystick: the farther the finger has moved since it came down, the faster the aim
// turns. Past the bow's limits the whole archer turns, and the view too. A waiting archer sways instead.
class AimController final : public Component {
 public:
  // Degrees of pitch (x) and yaw (y).
  void Init(float min_x, float max_x, float min_y, float max_y);
  void Clear();

  // The turn
  void On(bool useInput);
  void OnReady();
  void OnPull();
  void OnAiming();
  void OnPlayerWait(Vec2 maxSway);
  void OnAiWait() { On(false); }
  void OnDeactive();

  // The finger
  void BeginTouch();
  void ResetTouch();
  void EndTouch();

  void ResetData();
  void AimCancel();
  void ResetCamera();
  // Points the scope downrange, a little off the middle.
  void ResetRotation(const Shooter& shooter);

  // Degrees a frame.
  Vec3 Velocity() const { return velocity; }
  const AimFatigue& Fatigue() const { return m_fatigue; }

  // Two ways of moving that the game leaves unused: coasting without a finger, and a tiring arm's drift.
  void UpdateNoTouch();
  Sequence coUpdateFatigueUp(float seconds);

  // Sensitivity is stored as a DPI value and shown as a rate from 0 to 1. The bodies are in AimSensitivity.cpp.
  void ApplySensitivity();
  void ApplySensitivity(float rate);
  static void ChangeSensitivity(float rate);
  static int GetSensitivity();  // in percent
  static float GetDefaultSensitivityRate();
  static float GetMinSensitivityRate() { return 0; }
  static float RestoreDefaultSensitivity();
  static void SetSensitivity();  // at login
  static float GetMinDpi();
  static float GetMaxDpi();
  static float GetDefaultMinDpi();

 private:
  struct Limits {
    Vec2 min;
    Vec2 max;
  };

  void OnCreate() override { LoadAimData(); }
  void OnUpdate() override;

  void LoadAimData();
  void AddDragStep();
  void Turn();
  void Slide();
  void CheckRotRange();
  void TurnArcher(Vec2 degrees);
  SceneObject& Archer() const { return *Node().Parent(); }

  Sequence coUpdateFatigue(float seconds);
  Sequence coUpdateOther();
  // Left from the older control, which had stamina; they change nothing.
  void ToRotation() {}
  void UpdateOther() {}
  float CalcStaminaValue() const { return 1; }

  Ref<SceneObject> m_aimTrans;
  Ref<Camera> m_3dCamera;
  bool isRotation = true;          // false: drags slide the bow
  std::vector<float> STEP_VALUES;  // the strength of the drift at each step of fatigue

  AimData m_tuning;
  AimFatigue m_fatigue;
  Limits m_bowLimits;
  bool m_isInited = false;
  bool m_isSmooth = false;
  bool isChildCamera = false;
  bool isUpdate = true;
  bool m_useInput = true;
  bool isPressed = false;
  Vec3 velocity;
  Vec3 fatigueVelocity;
  Vec2 axisRevVelocity{1};  // x scales the yaw, y the pitch
  Vec3 lastRotation;
  Vec2 otherRot;
  float m_fScreenIndependRev = 1;
  SequenceHandle m_tiring;
  SequenceHandle m_sway;

  COMPONENT(AimController, Component, m_aimTrans, m_3dCamera, isRotation, STEP_VALUES);
};
