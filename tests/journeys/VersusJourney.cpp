#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "online/session/SessionManager.h"
#include "play/match/InGameManager.h"
#include "support/game/VersusDriver.h"

namespace {

using VersusJourney = VersusDriver;

TEST_F(VersusJourney, TheSocketLoginReachesTheLobbyWithTheServersProfile) {
  SignInAndReachLobby();
  EXPECT_EQ(Me().SessionID, VersusServer::kPlayerId);
  EXPECT_EQ(Me().Level, server->level);
  EXPECT_TRUE(SessionManager::Instance().IsConnected());
}

TEST_F(VersusJourney, AClassicMatchAfterTheSocketLoginIsWonAgainstTheComputer) {
  SignInAndReachLobby();
  OfferStages();
  server->rival.aiLevel = 1;
  server->rivalPoints = {7};
  // TODO(#14): choose the stage by touch in the lobby and its stage select.
  Play(CommonDefines::GameMode::PvP_Match, kClassic);
  Shoot(10);
  WaitForState(GameState::PlayEndResult);
  EXPECT_EQ(Match().GetGameResult(), static_cast<int>(CommonDefines::ResultType::Win));
  WaitForResult();
}

}  // namespace
