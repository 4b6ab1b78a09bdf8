/*
 * Tests the profile popup for the local player and for the opponent, after signing in and reaching
 * the lobby. The popup fills its card from the players held by UserManager and from the ranking
 * answers kept by RankingManager. Those answers outlive a showing, so some tests close the popup
 * and open it again to see what is reused and what is missing once the rankings are cleared.
 */
#include "social/profile/PanelPopupProfile.h"

#include "core/account/PlayHistory.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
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
    // Built only once the lobby is reached, so it cannot answer what was asked on the way there.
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
  // A running total and not a count for each opening, so a test compares the values before and
  // after.
  int RankingRequests() const { return server->Count(C2GSProtocol::PeriodRankInfos); }

  // Optional because it needs the server's peer and is therefore built in SetUp, not together with
  // the fixture.
  std::optional<RaceServer> race;
};

TEST_F(PanelPopupProfileTest, TheSecondShowingWithinAMinuteFillsFromTheCache) {
  UserManager::LocalPlayer()->SetNickName("");  // an account without a name of its own
  Open(true);
  TakePicture("PanelPopupProfile-mine");
  EXPECT_TRUE(IsShown("PanelPopupProfile/scriptMine"));
  EXPECT_FALSE(IsShown("PanelPopupProfile/scriptRival"));
  // Named by the id alone, which the popup marks as such.
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptMine/labelName"), "ID : 5");
  const int asked = RankingRequests();
  EXPECT_EQ(asked, 2) << "the league and the time race";
  Close();
  Open(true);
  // An unchanged total means that the second opening asked for nothing.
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
  TakePicture("PanelPopupProfile-rival");
  EXPECT_TRUE(IsShown("PanelPopupProfile/scriptRival"));
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptRival/labelName"), "Robin");
  // The name is changed after the card was filled, as a probe: if the ranking answer made the card
  // fill again, the label would read the new name.
  UserManager::RivalPlayer()->SetNickName("Someone else");
  server->peer.Send(GS2CProtocol::PeriodRankInfosResult,
                    Pack_RankRecord{.rankType = Enum_RankingType::WinningChipsMyLeague, .periodNumber = race->season});
  Step();
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptRival/labelName"), "Robin");
}

TEST_F(PanelPopupProfileTest, TheFullCardShowsEachRulesRecordAndTheOwnLeagueRow) {
  auto& histories = UserManager::Instance().LocalUser()->Histories;
  const auto history = [](Enum_PlayHistoryType type, int games, int wins) {
    return std::make_shared<PlayHistory>(
        PlayHistory{._type = static_cast<std::uint8_t>(type), .FirstCount = games, .SecondCount = wins});
  };
  // The stored counts are games first and wins second, while the label puts wins first: 4 and 3
  // read "3/4 (75%)". Rush is left out on purpose, as a rule without a record must show zeros and
  // not divide by its zero games.
  histories = {history(Enum_PlayHistoryType::ScoreCount, 4, 3), history(Enum_PlayHistoryType::Bingo, 3, 1)};
  Open(true);
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptMine/labelRecordClassic"), "3/4 (75%)");
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptMine/labelRecordRush"), "0/0 (0%)") << "no record of that rule";
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptMine/labelRecordBingo"), "1/3 (33%)") << "cut toward zero";
  // The scripted league puts the player 21st, with 60,000 chips won this week, in the silver tier.
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptMine/labelLeagueRank"), "#21");
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptMine/labelWeeklyWinningChips"), "60,000");
  // The tier's icon and the default icon replace each other, so both are checked here and again
  // after the clearing.
  EXPECT_TRUE(IsShown("PanelPopupProfile/scriptMine/sprLeagueRankIcon"));
  EXPECT_FALSE(IsShown("PanelPopupProfile/scriptMine/objLeagueRankIconDefault"));
  Close();

  // Without the league's list there is no rank and no tier, though the own row still tells the week's chips.
  RankingManager::Instance().SetRankingAllClear();
  // Opened again within the minute, so no new request brings the cleared list back.
  Open(true);
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptMine/labelLeagueRank"), "-");
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptMine/labelWeeklyWinningChips"), "60,000");
  EXPECT_TRUE(IsShown("PanelPopupProfile/scriptMine/objLeagueRankIconDefault"));
  EXPECT_FALSE(IsShown("PanelPopupProfile/scriptMine/sprLeagueRankIcon"));
  EXPECT_EQ(TextOf("PanelPopupProfile/scriptMine/labelChallengeRank"), "-");
}

}  // namespace
