#include "social/profile/PanelPopupProfile.h"

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/RankingRecords.h"
#include "social/ranking/RankingManager.h"
#include "support/game/RaceServer.h"
#include "support/game/VersusDriver.h"

namespace {

class PanelPopupProfileTest : public VersusDriver {
 protected:
  void SetUp() override {
    SignInAndReachLobby();
    race.emplace(server->peer);
    Run(61);  // past the lobby's requests, which no server answered
    RankingManager::Instance().SetRankProperty(true);
    Run(1);
  }

  void Open(bool mine) {
    Panel<PanelPopupProfile>("PanelPopupProfile").Show(mine);
    WaitFor("PanelPopupProfile/btnClose2");
    Run(1);  // requests leave one a frame
  }
  void Close() {
    Tap("PanelPopupProfile/btnClose2");
    WaitUntilGone("PanelPopupProfile");
  }
  int RankingRequests() const { return server->Count(C2GSProtocol::PeriodRankInfos); }

  std::optional<RaceServer> race;
};

TEST_F(PanelPopupProfileTest, TheSecondShowingWithinAMinuteFillsFromTheCache) {
  Open(true);
  TakePicture("PanelPopupProfile-mine");
  EXPECT_TRUE(IsShown("PanelPopupProfile/scriptMine"));
  EXPECT_FALSE(IsShown("PanelPopupProfile/scriptRival"));
  // The scripted server names the player by the id alone, which the popup marks as such.
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptMine/labelName"), "ID : 5");
  const int asked = RankingRequests();
  EXPECT_EQ(asked, 2) << "the league and the time race";
  Close();
  Open(true);
  EXPECT_EQ(RankingRequests(), asked);
  PressBack();
  WaitUntilGone("PanelPopupProfile");
}

TEST_F(PanelPopupProfileTest, TheOpponentsCardIgnoresRankingAnswers) {
  Player rival;
  rival.SessionID = 77;
  rival.SetNickName("Robin");
  *UserManager::RivalPlayer() = rival;
  Open(false);
  EXPECT_TRUE(IsShown("PanelPopupProfile/scriptRival"));
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptRival/labelName"), "Robin");
  UserManager::RivalPlayer()->SetNickName("Someone else");
  server->peer.Send(GS2CProtocol::PeriodRankInfosResult,
                    Pack_RankRecord{.rankType = Enum_RankingType::WinningChipsMyLeague, .periodNumber = race->season});
  Step();
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptRival/labelName"), "Robin");
}

}  // namespace
