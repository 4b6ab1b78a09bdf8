#include <string>

#include "base/Format.h"

#include "core/messages/RankingRecords.h"
#include "lobby/timerace/PanelPopupRankingChallenge.h"
#include "play/phases/PhaseManager.h"
#include "social/ranking/PanelPopupRankingChip.h"
#include "social/ranking/RankingManager.h"
#include "support/game/RaceServer.h"
#include "support/game/VersusDriver.h"

namespace {

constexpr std::int64_t kMinute = 60LL * 10'000'000;
constexpr int kRivals = 999;  // and the player, in the middle

class RankingScreensTest : public VersusDriver {
 protected:
  void SetUp() override {
    SignInAndReachLobby();
    race.emplace(server->peer);
    race->rivals = kRivals;
    // The lobby asked for the seasons before this server was there to answer; ask again, as its timer would.
    Run(11);
    RankingManager::Instance().SetRankProperty(true);
    Run(1);
  }

  void OpenChipRanking() {
    PhaseManager::Required().ChangePhase(CommonDefines::Phase::SingleSelect);
    WaitFor("PanelSingleSelect/btnRanking");
    Tap("PanelSingleSelect/btnRanking");
    WaitFor("PanelPopupRankingChip/objLeagueList");
  }

  // Scrolls a list a long way, as a finger flicking it several times does.

  std::optional<RaceServer> race;
};

TEST_F(RankingScreensTest, TheLeagueTabPinsThePlayerAmongAThousandRows) {
  OpenChipRanking();
  EXPECT_EQ(TextOf("PanelPopupRankingChip/leagueName"), "Bronze League");
  EXPECT_EQ(SpriteOf("PanelPopupRankingChip/leagueIcon"), "RankTierBronze");
  EXPECT_EQ(TextOf("PanelPopupRankingChip/rewardLeague/labelGroup3"), "4-10");
  // The player's 60,000 chips put the row at place 801, far below the view: its copy stands at the bottom.
  ASSERT_TRUE(IsShown("PanelPopupRankingChip/objLeagueMyRank"));
  EXPECT_EQ(TextOf("PanelPopupRankingChip/myRankingLeage/labelRank"), "801");
  EXPECT_EQ(TextOf("PanelPopupRankingChip/wrapContentLeage/0/labelRank"), "1");
  EXPECT_EQ(SpriteOf("PanelPopupRankingChip/wrapContentLeage/0/sprTop3"), "Ranking1st");
  EXPECT_FALSE(IsShown("PanelPopupRankingChip/wrapContentLeage/3/objTop3"));
}

TEST_F(RankingScreensTest, TheLeagueInformationListsTheTiersAndTheBackKeyClosesItFirst) {
  OpenChipRanking();
  Run(1);
  TakePicture("PanelPopupRankingChip-league");
  Tap("PanelPopupRankingChip/btnInfoLeague");
  WaitFor("PanelPopupRankingChip/objPopupInfoLeague");
  Run(1);
  TakePicture("PanelPopupRankingChip-tiers");
  EXPECT_EQ(TextOf("PanelPopupRankingChip/rankInfoItem[0]/labelName"), "Bronze League");
  EXPECT_EQ(TextOf("PanelPopupRankingChip/rankInfoItem[0]/labelLevel"), "Lv.1~9");
  EXPECT_EQ(TextOf("PanelPopupRankingChip/rankInfoItem[0]/labelReward"), "3,000");
  EXPECT_EQ(TextOf("PanelPopupRankingChip/rankInfoItem[2]/labelReward"), "20");
  PressBack();
  Run(0.5f);
  EXPECT_FALSE(IsShown("PanelPopupRankingChip/objPopupInfoLeague"));
  EXPECT_TRUE(IsShown("PanelPopupRankingChip/btnClose"));
  PressBack();
  WaitUntilGone("PanelPopupRankingChip");
}

TEST_F(RankingScreensTest, EachTabShowsItsOwnRowsWhateverAnswerComesLast) {
  OpenChipRanking();
  Tap("PanelPopupRankingChip/btnFriends");
  WaitFor("PanelPopupRankingChip/objFriendsList");
  EXPECT_EQ(TextOf("PanelPopupRankingChip/wrapContentFriends/0/labelName"), "Archer 1");

  // A late answer for the league, with other rows, leaves the friends' tab as it was.
  RankUserItem stranger;
  stranger.SessionID = 4242;
  stranger.NickName = "Stranger";
  stranger.PeriodKey = race->season;
  server->peer.Send(
      GS2CProtocol::PeriodRankInfosResult,
      Pack_RankRecord{
          .rankType = Enum_RankingType::WinningChipsMyLeague, .periodNumber = race->season, .list = {stranger}});
  Drag("PanelPopupRankingChip/wrapContentFriends/2", {0, 300});
  Run(1);
  EXPECT_EQ(Panel<PanelPopupRankingChip>("PanelPopupRankingChip").ShownType(), Enum_RankingType::WinningChipsFriend);
  for (int slot = 0; slot < 8; ++slot) {
    const std::string name = Format("PanelPopupRankingChip/wrapContentFriends/{0}/labelName", slot);
    if (IsShown(name)) {
      EXPECT_NE(TextOf(name), "Stranger");
    }
  }
}

TEST_F(RankingScreensTest, TheTimeRaceRankingTellsThePlayersTimeWithoutScrollingToIt) {
  race->rankedTicks = 525 * kMinute;  // between the 500th and the 501st rival
  PhaseManager::Required().ChangePhase(CommonDefines::Phase::StageSelect);
  WaitFor("PanelPopupTimeAttackNoti/btnOk");
  Tap("PanelPopupTimeAttackNoti/btnOk");
  WaitUntilGone("PanelPopupTimeAttackNoti");
  Tap("PanelChallengeTimeAttack/btnRanking");
  WaitFor("PanelPopupRankingChallenge/objList");
  EXPECT_EQ(TextOf("PanelPopupRankingChallenge/labelMyLastRecord"), "0d 8h 45min 0s");
  ASSERT_TRUE(IsShown("PanelPopupRankingChallenge/objMyRank"));
  EXPECT_EQ(TextOf("PanelPopupRankingChallenge/myRankingObject/labelRank"), "501");
  EXPECT_TRUE(IsShown("PanelPopupRankingChallenge/myRankingObject/objMyRank"));
  // No rival finished the first stage of this test, so the reset is not offered.
  EXPECT_TRUE(IsShown("PanelPopupRankingChallenge/objResetDisable"));
}

}  // namespace
