/*
 * Checks which of four blocks the time-race record shows, and the texts in them, from a player's
 * medals, run times and ranking. The fixture spawns a small widget tree with the ids the component
 * looks for and sets a season that ends in 90 minutes. Each step then fills the local user's
 * history and own ranking item, calls SetData, and reads the visible block. User and ranking data
 * live in shared instances, so later steps build on what earlier ones set.
 */
#include "lobby/single/UIObjectTimeRecord.h"

#include "base/Clock.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserManager.h"
#include "social/ranking/RankingManager.h"
#include "support/game/GameDriver.h"

namespace {

// The season's period and the player's own item both carry this number, which ties the run to the
// current season.
constexpr int kSeason = 3;
// Times are in ticks of 100 nanoseconds, 10,000,000 to the second, so a minute is 600,000,000.
constexpr std::int64_t kMinute = 60LL * 10'000'000;

class UIObjectTimeRecordTest : public GameDriver {
 protected:
  UIObjectTimeRecordTest() {
    StartEmpty();
    record = Spawn(R"(<Widget component="UIObjectTimeRecord">
        <Widget id="objRecordNone"/><Widget id="objRecording"><Label id="labelTimer"/></Widget>
        <Widget id="objRecordClear"><Label id="labelRanking"/></Widget>
        <Widget id="objRecordClearNoneRank"><Label id="labelNonRanking"/></Widget>
        <Label id="labelResetAfter"/></Widget>)")
                 .GetComponent<UIObjectTimeRecord>();
    const std::int64_t now = GlobalData::Instance().GetServerTime().Ticks();
    RankingManager::Instance().SetRankProperty({RankProperty{
        .rankType = Enum_RankingType::Challenge, .endDateTicks = now + 90 * kMinute, .periodNumber = kSeason}});
  }

  // A medal for each cleared stage of five.
  static void Cleared(int stages) {
    auto history = std::make_shared<SingleHistory>();
    history->RewardEnumerable.assign(5, 0);
    for (int i = 0; i < stages; ++i) history->RewardEnumerable[i] = 1;
    UserManager::Instance().LocalUser()->SingleHistories = {history};
  }

  // Without clearTicks no end time is set and the run still counts as going. Started(20 * kMinute,
  // 12 * kMinute) begins 20 minutes ago and ends 8 minutes ago, a run of 12 minutes.
  static void Started(std::int64_t ticksAgo, std::int64_t clearTicks = 0) {
    RankUserItem mine;
    mine.SessionID = UserManager::LocalPlayer()->SessionID;
    mine.PeriodKey = kSeason;
    mine.SetStartTimeTicks(GlobalData::Instance().GetServerTime().Ticks() - ticksAgo);
    if (clearTicks > 0) mine.SetEndTimeTicks(mine.GetStartTimeTicks() + clearTicks);
    RankingManager::Instance().SetMyItem(std::vector{mine});
  }

  // Returns the first visible block in this order, or an empty string when none of the four is
  // shown.
  std::string ShownBlock() const {
    for (const char* block : {"objRecordNone", "objRecording", "objRecordClear", "objRecordClearNoneRank"}) {
      if (IsShown(block)) return block;
    }
    return "";
  }

  Ref<UIObjectTimeRecord> record;
};

TEST_F(UIObjectTimeRecordTest, TheBlockFollowsTheHistory) {
  record->SetData();
  EXPECT_EQ(ShownBlock(), "objRecordNone") << "no history";

  Cleared(0);
  record->SetData();
  EXPECT_EQ(ShownBlock(), "objRecordNone") << "nothing cleared";
  EXPECT_FALSE(record->IsRunning());

  Cleared(2);
  Started(5 * kMinute);
  record->SetData();
  // Lets a frame pass so that the running texts are filled in before they are read.
  Step();
  EXPECT_EQ(ShownBlock(), "objRecording");
  EXPECT_EQ(TextOf("labelTimer"), "[FE9D72]Running[-] 5min 0s");
  // Slightly less than the full 90 minutes is left by now, hence 1h 29min; the seconds depend on
  // the time passed, so only the start is compared.
  EXPECT_TRUE(TextOf("labelResetAfter").starts_with("Resets in 1h 29min")) << TextOf("labelResetAfter");
}

TEST_F(UIObjectTimeRecordTest, AFinishedRunShowsItsPlaceOrItsTime) {
  Cleared(5);
  Started(20 * kMinute, 12 * kMinute);
  record->SetData();
  EXPECT_EQ(ShownBlock(), "objRecordClearNoneRank");
  EXPECT_EQ(TextOf("labelNonRanking"), "Your time 12min 0s");

  RankUserItem rival;
  rival.SessionID = UserManager::LocalPlayer()->SessionID + 1;
  RankUserItem mine;
  mine.SessionID = UserManager::LocalPlayer()->SessionID;
  // The rival stands first in the list and the player second, which gives place 2 and switches
  // from the bare time to the ranking block.
  RankingManager::Instance().SetRankData(Enum_RankingType::Challenge, {rival, mine});
  record->SetData();
  EXPECT_EQ(ShownBlock(), "objRecordClear");
  EXPECT_EQ(TextOf("labelRanking"), "[FE9D72]Your place[-] # 2");
}

}  // namespace
