#pragma once

#include <memory>

#include "core/CommonDefines.h"
#include "core/tables/TableEnums.h"
#include "engine/scene/Component.h"

class AimController;
class Camera;
class InputManager;
class Player;
class ShooterGear;
struct AIShootData;
struct ShootData;
struct ShotSolver;

// One archer on the field. The local player's turns touches into draw, aim and release (ShooterTouch.cpp). It never
// draws its own bow: it raises the pull event, and the match answers with PullBow, as it does for the rival.
class Shooter final : public Component {
 public:
  // The game time at which the arrow leaves the bow, its shot and its player.
  using LaunchCallback = Delegate<void(float, std::shared_ptr<ShootData>, std::shared_ptr<Player>)>;

  Shooter();
  ~Shooter() override;

  // The match
  void SetPlayer(std::shared_ptr<Player> player);
  void SetPos(Vec3 pos);
  void ClearData();
  void Clear();

  // Equipment
  void UpdateEquipAll();
  void UpdateEquip(Enum_EquipType type);
  void ClearEquip(Enum_EquipType type);
  bool IsAlternativeApplied() const;
  bool IsCrossHairEquiped() const;
  float CurrArrowLength() const;
  Vec3 FireStartPos() const;

  // The turn. FireType::None takes it away.
  void Activate(CommonDefines::FireType type, const std::shared_ptr<Player>& other = nullptr);
  void ResetData();
  void ResetSound();
  void ClearShootEvent();
  void ApplySensitivity(float rate);
  bool IsActivated() const { return m_isActivated; }

  // The draw
  void PullBow(bool is_active);
  bool IsPulling() const { return m_isPulling; }
  bool IsAiming() const { return m_isAiming; }
  float GetPullSpeed() const;

  // The release. Without a chosen point the shot goes where the scope points.
  void Shoot(const AIShootData* data);
  void SetAIShoot(const AIShootData& data) { Shoot(&data); }
  // What the present aim would score.
  int GetShootScoreSimulation() const;
  void MakeArrow(LaunchCallback callback, std::shared_ptr<ShootData> data);
  float GetBowShootDelay() const;

  // From the eye to the scope, and the conditions under which a shot would fly now.
  Vec3 Sight() const;
  ShotSolver Solver() const;
  const AimController& Aim() const;

 private:
  ShooterGear& Gear() const;
  bool IsLocal() const;
  void Deactivate();
  void StopComputerDraw();
  void SetBowAniSpeed(std::string_view clip, float speed);
  Sequence PullBowAi();
  Sequence Launch(LaunchCallback callback, std::shared_ptr<ShootData> data);
  void IvkHideArrow();

  static bool IsValidInput();
  static void ClearCancelButton();
  void BeginLocalTurn();
  void ListenForDraw();
  void BeginAiming(Vec3 pos);
  void EndAiming();
  void OnInput(Vec3 pos);
  void OnInputIng(Vec3 pos);
  void OnInputEnd(Vec3 pos);
  void OnShoot(Vec3 pos);
  void OnCancel();
  void OnForceTouch(float) { OnCancel(); }

  Ref<SceneObject> transRoot;
  Ref<SceneObject> transBowRoot;
  Ref<Camera> gameCamera;
  Ref<InputManager> scriptInput;
  Ref<AimController> aimController;

  mutable std::unique_ptr<ShooterGear> m_gear;  // made on first use: an archer is equipped while still hidden
  std::shared_ptr<Player> m_activatedPlayer;
  bool m_isActivated = false;
  bool m_inputStart = false;
  bool m_isPulling = false;
  bool m_isAiming = false;
  SequenceHandle m_computerDraw;
  SequenceHandle m_launch;

  COMPONENT(Shooter, Component, transRoot, transBowRoot, gameCamera, scriptInput, aimController);
};
