#pragma once

#include <functional>

#include "base/Math.h"
#include "support/game/GameDriver.h"

class Shooter;
class TargetObject;

// The driver with a player's hands on the bow. It reads the game as an expert's eye would, and acts only by touch.
class ArcheryDriver : public GameDriver {
 protected:
  using Mark = std::function<Vec3()>;  // asked in every frame, so it may move
  enum class Wind { AllowedFor, Ignored };

  // Set-up, from the main scene: starts a saga stage without the map, unlocked or not.
  void JumpIntoStage(int stage);

  // Throws outside a match.
  static Shooter& Archer();
  static bool IsOwnTurn();
  // The nearest standing target that counts for the player; null when there is none.
  static TargetObject* NearestTarget();
  static Mark CentreOf(TargetObject& target, Vec2 offset = {});
  // Where an arrow released now would cross the upright plane at that distance.
  static Vec3 ImpactAt(float z, Wind wind = Wind::AllowedFor);

  [[nodiscard]] bool WaitForOwnTurn(float seconds = 20);
  // Puts the finger down and holds it until the bow is fully drawn.
  void Draw();
  // The same, for a caller that goes on when the bow stays slack: false then, with the finger still down.
  [[nodiscard]] bool TryDraw();
  // Steers until the arrow would strike the mark.
  void AimAt(const Mark& mark, Wind wind = Wind::AllowedFor);
  void MoveFinger(Vec2 pixels);
  void MoveFingerTo(Vec2 point);
  // Lifts the finger. The shot is computed when this returns.
  void Loose();

  // A whole shot, from waiting for the turn to the release.
  void ShootAt(const Mark& mark, Wind wind = Wind::AllowedFor);
  void ShootAtCentre(Vec2 offset = {});
  // Shoots whenever it is the player's turn and a target stands. False when the time runs out first.
  [[nodiscard]] bool ShootAtCentreUntil(const std::function<bool()>& isDone, float seconds = 180);
  // How far, across the face of the nearest target moved to fifty, wind of two pushes an arrow aimed as if there
  // were none. Below -1 when the arrow hit nothing.
  float DriftInWind();

 private:
  Vec2 m_bowFinger;
};
