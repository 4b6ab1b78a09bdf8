/*
 * Checks the turn order and listing of the two players, emoticon limits, purchases and schedules,
 * the stored player id, and the records kept for challenges and rankings. UserManager holds both
 * players and the state of a match; Clear resets that state, while ClearAll forgets purchases.
 */
#include "base/Preferences.h"
#include "core/account/AccountManager.h"
#include "core/account/RankUserItem.h"
#include "core/account/SingleHistory.h"
#include "core/messages/ItemRecords.h"
#include "support/core/AccountTest.h"

using testing::ElementsAre;
using UserManagerTest = AccountTest;

TEST_F(UserManagerTest, TheRivalShootsFirstOnATieButIsListedSecond) {
  UserManager& users = UserManager::Instance();
  const auto local = UserManager::LocalPlayer();
  local->SessionID = 1;
  EXPECT_EQ(users.GetFirstTurnUser()->playerData, local);
  // The rival has no SessionID yet and so does not count as present.
  EXPECT_FALSE(users.GetOtherPlayer(local));

  const auto rival = UserManager::RivalPlayer();
  rival->SessionID = 2;
  EXPECT_EQ(users.GetFirstTurnUser()->playerData, rival);
  EXPECT_THAT(users.GetIngamePlayers(), ElementsAre(local, rival));
  // A higher TeamIndex now puts the local player behind; with equal indexes the local one is
  // listed first.
  local->TeamIndex = 1;
  EXPECT_THAT(users.GetIngamePlayers(), ElementsAre(rival, local));
  EXPECT_EQ(users.GetPlayerData(2), rival);
  EXPECT_EQ(users.GetOtherPlayer(rival), local);

  users.Clear();
  EXPECT_FALSE(users.GetPlayerData(2));
  EXPECT_EQ(rival->NickName(), "2");
}

TEST_F(UserManagerTest, TwentyEmoticonsAMatch) {
  using enum CommonDefines::EmoticonStateType;
  UserManager& users = UserManager::Instance();
  Local().SessionID = 1;
  for (int sent = 0; sent < 20; ++sent) EXPECT_EQ(users.GetEmotionState(1), Normal);
  EXPECT_EQ(users.GetEmotionState(1), Limit);
  users.IsBlockedEmoticon = true;
  EXPECT_EQ(users.GetEmotionState(2), Blocked);

  users.Clear();
  EXPECT_EQ(users.GetEmotionState(1), Normal);
  EXPECT_EQ(users.GetEmotionState(2), Normal);
}

TEST_F(UserManagerTest, AResetForgetsPurchasesButKeepsSchedules) {
  UserManager& users = UserManager::Instance();
  users.UpdatePurchaseInfo({5, {42}});
  users.UpdateHotdealSchedule(HotdealScedule{.ID = 1, .scheduleID = 7});
  // The ID 1 is already known, so the second schedule does not replace the first.
  users.UpdateHotdealSchedule(HotdealScedule{.ID = 1, .scheduleID = 8});
  EXPECT_FALSE(users.IsPurchasable(42));

  users.ClearAll();
  EXPECT_TRUE(users.IsPurchasable(42));
  EXPECT_TRUE(users.IsHotdealSchedule(7));
  EXPECT_FALSE(users.IsHotdealSchedule(8));
}

TEST(AccountManager, ThePlayerIdSurvivesARestart) {
  TemporaryHome home;
  Preferences::SetString("PID", "abc");
  // Text that is no number reads as 0.
  EXPECT_EQ(AccountManager::Instance().PID(), 0);
  AccountManager::Instance().SetPID(9'000'000'000);
  home.Restart();
  EXPECT_EQ(Preferences::GetString("PID"), "9000000000");
  EXPECT_EQ(AccountManager::Instance().PID(), 9'000'000'000);
}

TEST(SingleHistory, KnowsTheStageToPlayNext) {
  const SingleHistory history{.RewardEnumerable = {3, 1, 0, 0}};
  // An int asks whether that stage is the current one; a bool picks the other overload.
  EXPECT_TRUE(history.GetChallengeCurrentStage(3));
  // Counting from 1, stage 3 is the first with reward 0; false gives the last one cleared, 2.
  EXPECT_EQ(history.GetChallengeCurrentStage(true), 3);
  EXPECT_EQ(history.GetChallengeCurrentStage(false), 2);
  EXPECT_TRUE(history.GetChallengeClear(2));
  EXPECT_FALSE(history.GetChallengeClear(5) || history.GetChallengeClear(0) || history.GetChallengeAllClear());
  // There is no stage after the first, so the answer stays at 1.
  EXPECT_EQ(SingleHistory{.RewardEnumerable = {1}}.GetChallengeCurrentStage(true), 1);
  EXPECT_FALSE(SingleHistory().GetChallengeAllClear());
}

TEST(RankUserItem, KeepsTheBestTimeOverRuns) {
  RankUserItem row;
  const auto run = [&](int64_t start, int64_t end) {
    row.SetStartTime(DateTime(start));
    row.SetEndTime(DateTime(end));
    // A second end time must not lengthen the run.
    row.SetEndTime(DateTime(end + 999));
    const int64_t best = row.GetCallengeClearTicks();
    // Resetting keeps the best: runs of 250, 300 and 200 ticks give 250, 250 and 200.
    row.SetStartTime({});
    row.SetEndTime({});
    return best;
  };
  EXPECT_EQ(run(100, 350), 250);
  EXPECT_EQ(run(400, 700), 250);
  EXPECT_EQ(run(800, 1000), 200);

  RankUserItem received;
  received.PreviousClearTick = 200;
  received.SetStartTime({});
  EXPECT_EQ(received.GetCallengeClearTicks(), 200) << "no run had ended";
}
