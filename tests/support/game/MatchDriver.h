#pragma once

#include "play/match/InGameManager.h"
#include "support/game/ArcheryDriver.h"

class Player;

// For tests of the match and the phases: it goes round the map's screens, and its archer hits what he is told to, or
// aims by hand.
class MatchDriver : public ArcheryDriver {
 protected:
  using GameState = InGameManager::GameState;
  static constexpr int kMiss = 0;

  // Offline, up to the saga's map.
  void OpenSaga();
  // Of the first saga stage: its limit, and the points for bronze, silver and gold.
  void SetStage(Enum_ConstraintType constraint, int limit, int bronze, int silver, int gold);
  void RequestStage(int index = 1);
  // Up to the moment when the first arrow may be drawn.
  void PlayStage(int index = 1);

  // Draws and lets go, for that ring of the standing target.
  void Loose(int points);
  // The same, and waits until the shot is over.
  void Shoot(int points);

  void WaitForState(GameState state, float seconds = 20);
  void WaitForPhase(CommonDefines::Phase phase);
  static InGameManager& Match() { return InGameManager::Required(); }
  static Player& Me();
};
