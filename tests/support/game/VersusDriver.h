#pragma once

#include <optional>
#include <vector>

#include "play/phases/PhasePvP.h"
#include "support/game/MatchDriver.h"
#include "support/game/TestAccountServer.h"
#include "support/game/VersusServer.h"

// For versus play: a player signed in at the account server whose game is linked to the scripted game server.
class VersusDriver : public MatchDriver {
 protected:
  // The stages that OfferStages lists, all on the first saga stage's field.
  static constexpr int kClassic = 1;   // one set of one arrow each
  static constexpr int kRush = 2;      // one set of twelve seconds
  static constexpr int kRandom = 101;  // preset 1: two arrows each, in turns; preset 2: one arrow each
  static constexpr int kBingo = 201;

  // The socket login, which no touch of the shipped game starts, and on into the lobby. From there on, touches.
  void SignInAndReachLobby();
  // Rows of the tests' own in place of the shipped venues, with no event venue, until the tables are loaded again.
  static void OfferStages();

  // The stage chosen, into matchmaking.
  void Enter(CommonDefines::GameMode mode, int stage);
  // Into play. Where the mode's panel has no set-end cut scene yet, it stands in for it and lets the match go on.
  void WaitForPlay();
  // Up to the first arrow that the player may draw. In bingo the player's board is `board`.
  void Play(CommonDefines::GameMode mode, int stage);
  // The two pages that the first bingo entry shows, by touch.
  void ReadTheBingoRules();
  // Back in the versus phase, with the match's end record.
  void WaitForResult();

  static PhasePvP& Phase();
  static bool IsMyTurn();
  static bool IsInputBlocked();

  std::optional<TestAccountServer> accounts;  // only for the signed-in road
  std::optional<VersusServer> server;
  std::vector<uint16_t> board{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
};
