#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "play/match/InGameManager.h"
#include "support/game/VersusDriver.h"

namespace {

using namespace CommonDefines;

class VersusWalkOutTest : public VersusDriver {
 protected:
  void SetUp() override {
    OpenSaga();
    server.emplace();
    server->peer.GoOnline();
    Me().SessionID = VersusServer::kPlayerId;
    OfferStages();
  }
};

// The pause menu's exit only asks the server; its answer ends the match, or the player would wait for ever.
TEST_F(VersusWalkOutTest, WalkingOutOfAMatchLosesItToTheRival) {
  Play(GameMode::PvP_Match, kClassic);
  Tap("InGamePvPSet/scriptIngameItem/btnPause");
  Tap("PanelPopupPause/btnExit");
  ASSERT_TRUE(RunUntil([] { return Match().GetMatchEnd().has_value(); }, 5));
  EXPECT_EQ(Match().GetMatchEnd()->winnerSessionID, UserManager::RivalPlayer()->SessionID);
  EXPECT_TRUE(server->IsMatchOver());
  WaitUntilGone("PanelPopupPause");
  WaitForResult();
}

}  // namespace
