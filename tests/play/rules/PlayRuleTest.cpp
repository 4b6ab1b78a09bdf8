/*
 * Plays the rules of each match type without a scene: a test builds a rule, feeds it arrows,
 * points and server records, and asks what comes next. A record goes in through SetNextInfo and
 * only announces the next set; UpdateSetIndex then makes that set the current one. Several tests
 * rest on the gap between these two calls. Set indexes count from 0, so a match of three rounds
 * has its last regular set at index 2. The local player and the rival are shared objects that hold
 * the scores, while the rule object is made anew by each Start.
 */
#include "play/rules/PlayRule.h"

#include <gmock/gmock.h>

#include <numeric>

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/FieldRows.h"
#include "core/tables/StageRows.h"
#include "play/match/EventManager.h"
#include "play/match/IngameData.h"
#include "play/rules/RulesBingo.h"
#include "support/core/TestTables.h"
#include "support/engine/Driver.h"

namespace {

using namespace CommonDefines;
using enum PlayRule::PlayStep;
using Line = RulesBingo::BingoCompleteType;

class PlayRuleTest : public Driver {
 protected:
  // Team index and session are filled in before SetGameEnv receives the players. With two teams
  // the rival is listed first, so that the race's test can show its rule moving the local player
  // to the front.
  void Start(const IngameData& data) {
    me->TeamIndex = 1;
    rival->SessionID = 77;
    rule = PlayRule::GetPlayRule(data.rule_type);
    const TableHeader_FieldData field{.PlayerPos1 = "-2,0,0", .PlayerPos2 = "2,0,0"};
    rule->SetGameEnv(data, field, data.max_team == 1 ? PlayRule::Players{me} : PlayRule::Players{rival, me});
  }

  void StartVersus(PlayRules type) { Start({.rule_type = type, .max_round = 3, .max_team = 2, .fire_per_turn = 3}); }

  // Runs both halves of a set change, the announcement and the switch. Tests that look at the
  // moment in between call the two methods themselves.
  void EnterSet(uint8_t set, bool isShootoff = false) {
    rule->SetNextInfo({.setCount = set, .extendMatch = isShootoff});
    rule->UpdateSetIndex();
  }

  // Asks on behalf of the local player, with the last argument left false. The classic test passes
  // true there itself and gets ChangeSet where this helper gets ChangeTeam.
  PlayRule::PlayStep NextStep(bool isTimeUp = false) const { return rule->ProcessShotEnd(*me, isTimeUp, false); }

  const PlayRule::PlayerPtr me = UserManager::LocalPlayer();
  const PlayRule::PlayerPtr rival = UserManager::RivalPlayer();
  std::unique_ptr<PlayRule> rule;
};

TEST_F(PlayRuleTest, ReadsPositionsAndReportsBrokenOnes) {
  EXPECT_EQ(PlayRule::LoadPosition("1.5, 0,-12"), Vec3(1.5f, 0, -12));
  // The word none and a list of two numbers both give the origin, but only the list is expected to
  // report an error.
  EXPECT_EQ(PlayRule::LoadPosition("none"), Vec3(0));
  ExpectError("three numbers");
  EXPECT_EQ(PlayRule::LoadPosition("1,2"), Vec3(0));
}

TEST_F(PlayRuleTest, FilesAClosingShotUnderTheSetThatItCloses) {
  StartVersus(PlayRules::MatchPoints);
  EXPECT_FALSE(rule->IsValidShot(1));
  // Arrow 6 arrives with set count 1 while set 0 is still current, so it's the shot that closes
  // set 0 and counts as valid there.
  rule->SetNextInfo({.setCount = 1, .arrowCount = 6});
  EXPECT_EQ(NextStep(), ChangeSet);
  EXPECT_TRUE(rule->IsValidShot(6));
  rule->UpdateSetIndex();
  rule->SetNextInfo({.setCount = 2, .arrowCount = 12});
  // Set 1 is current for both records. Arrow 12 is the first to announce set 2, so it closes set
  // 1; arrow 13 comes after that and is filed under set 2. That's why 13 isn't valid yet, and why
  // the last keys are 12 and 13. Set 3 has no shot and answers with kAllShots.
  rule->SetNextInfo({.setCount = 2, .arrowCount = 13});

  EXPECT_FALSE(rule->IsValidShot(13));
  EXPECT_EQ(rule->GetLastSetShotKey(1), 12);
  EXPECT_EQ(rule->GetLastSetShotKey(2), 13);
  EXPECT_EQ(rule->GetLastSetShotKey(3), Player::kAllShots);
}

TEST_F(PlayRuleTest, ClassicCountsSetPointsAndGivesBothOneForADraw) {
  StartVersus(PlayRules::MatchPoints);
  std::vector<PlayRule::PlayerPtr> announced;
  EventManager::SetRoundScoreEvent([&](const RoundInfo&, const auto& player) { announced.push_back(player); }, true);

  rule->AddRecord(*me, 9);
  rule->AddRecord(*rival, 9);
  EXPECT_EQ(rule->GetRoundWinner(0), nullptr);
  // A draw announces both players in the order given and gives each a point; a win announces only
  // the first. So the local player ends with 1 + 1 = 2 and the rival with 1, whatever points their
  // arrows made.
  rule->UpdateRoundScores(rival, me, true);
  EnterSet(1);
  rule->AddRecord(*me, 1);
  EXPECT_EQ(rule->GetRoundWinner(1), me);
  rule->UpdateRoundScores(me, rival, false);

  EXPECT_THAT(announced, testing::ElementsAre(rival, me, me));
  EXPECT_EQ(me->GetTotalScore(), 2);
  EXPECT_EQ(rival->GetTotalScore(), 1);
  EXPECT_EQ(rule->GetWinner(), me);
}

TEST_F(PlayRuleTest, ClassicStagesItsLastSetAndTheShootoff) {
  StartVersus(PlayRules::MatchPoints);
  me->IncreaseFireCount();
  EXPECT_EQ(rule->GetCurrFireType(*me), FireType::Normal);
  // With three arrows a turn, two more steps after the first arrow bring up the third, which
  // closes the set.
  rule->NextArrow(*me);
  rule->NextArrow(*me);
  EXPECT_EQ(rule->GetCurrFireType(*me), FireType::SetEnd);
  EXPECT_FALSE(rule->IsPlayRapidBGM());

  EnterSet(2, true);
  EXPECT_EQ(rule->GetCurrFireType(*me), FireType::GameEnd);
  EXPECT_TRUE(rule->IsPlayRapidBGM());
  // A total of 2 for one side stops the rapid music in the last regular set. The same total
  // doesn't stop it in the shoot-off below.
  me->AddToTotalRecord(2);
  EXPECT_FALSE(rule->IsPlayRapidBGM());

  rule->SetNextInfo({.setCount = 3, .extendMatch = true});
  EXPECT_TRUE(rule->IsUpdateRoundScore({}));
  EXPECT_FALSE(rule->IsUpdateRoundScore(Pack_MatchEnd{.endType = MatchEndType::NoPlay}));
  // The extendMatch flag isn't enough by itself. Set index 2 is still the third of three rounds,
  // and index 3 has only been announced; the match counts as extended once UpdateSetIndex makes 3
  // current.
  EXPECT_FALSE(rule->IsExtended());
  rule->UpdateSetIndex();
  EXPECT_TRUE(rule->IsExtended());
  EXPECT_TRUE(rule->IsPlayRapidBGM());
}

TEST_F(PlayRuleTest, RushPutsTheLocalPlayerFirstAndEndsOnlyWithTheTime) {
  StartVersus(PlayRules::ShootingRace);
  EXPECT_EQ(rule->GetTurnPlayer(), me);
  EXPECT_EQ(rule->GetPlayerPos(me).x, -2);
  EXPECT_EQ(rule->GetPlayablePlayer().size(), 2u);
  // Both players may shoot at the same time, so a shot hands over to nobody. Only the time-up flag
  // turns the answer into ChangeSet.
  EXPECT_EQ(NextStep(), NextShot);
  EXPECT_EQ(NextStep(true), ChangeSet);
}

TEST_F(PlayRuleTest, RandomFieldEndsWithItsLastArrow) {
  Start(IngameData::GetData(TableHeader_RandomStagePreset{.TurnType = Enum_TurnType::Whole, .RoundArrowCount = 2}));
  EXPECT_TRUE(rule->IsRivalShotStop(rival));
  EXPECT_EQ(rule->GetPlayerPos(me).x, 2);
  // Here the first call brings up arrow one, as IncreaseFireCount does in the classic test, and
  // the second brings up arrow two, the last of RoundArrowCount.
  rule->NextArrow(*me);
  EXPECT_EQ(rule->GetCurrFireType(*me), FireType::Normal);
  rule->NextArrow(*me);
  EXPECT_EQ(rule->GetCurrFireType(*me), FireType::GameEnd);
}

TEST_F(PlayRuleTest, VersusRulesCelebrateOnlyAWinAndCountTimeOutsAsTheSetsEnd) {
  using enum MatchEndType;
  // The delays after a win and after a draw, then the set index expected after a shot and after a
  // time-out. An afterShot of 0 means that the index isn't checked for this rule, so an index of 0
  // can't be expected here.
  struct Case {
    PlayRules rule;
    float win, draw;
    uint8_t afterShot, afterTimeOut;
  };
  const Case cases[] = {{PlayRules::MatchPoints, 6.5f, 2, 0, 0},
                        {PlayRules::RandomMatch_Classic, 5.5f, 5.5f, 1, 2},
                        {PlayRules::ShootingRace, 5.5f, 5.5f, 1, 2},
                        {PlayRules::Bingo, 4.2f, 2, 0, 0}};
  for (const Case& each : cases) {
    StartVersus(each.rule);
    // The expected indexes count from set 1: a shot stays in 1, a time-out moves on to 2.
    EnterSet(1);
    EXPECT_EQ(rule->GetPlayEndDelay(HasWinner), each.win) << ToText(each.rule);
    EXPECT_EQ(rule->GetPlayEndDelay(Draw), each.draw) << ToText(each.rule);
    EXPECT_EQ(rule->GetPlayEndDelay(NoPlay), each.draw) << ToText(each.rule);
    if (each.afterShot == 0) continue;
    EXPECT_EQ(rule->CalcNextSetIndex(false), each.afterShot) << ToText(each.rule);
    EXPECT_EQ(rule->CalcNextSetIndex(true), each.afterTimeOut) << ToText(each.rule);
  }
}

TEST_F(PlayRuleTest, ClassicEndsTheSetThatTheRecordClosesWhoeverShootsNext) {
  StartVersus(PlayRules::MatchPoints);
  rule->SetNextInfo({.turnIndex = 0, .setCount = 1, .arrowCount = 6});
  EXPECT_EQ(NextStep(), ChangeSet);
  rule->UpdateSetIndex();
  // Set 1 is already current, so this record closes nothing and the answer is ChangeTeam. In the
  // record before, set count 1 was still ahead of the current set 0.
  rule->SetNextInfo({.turnIndex = 0, .setCount = 1, .arrowCount = 7});
  EXPECT_EQ(NextStep(), ChangeTeam);  // the record names the team; the same one may shoot again
  EXPECT_EQ(rule->ProcessShotEnd(*me, false, true), ChangeSet);
}

TEST_F(PlayRuleTest, BingoCallsEachNumberForBothBoardsAndCountsALineOnce) {
  StartVersus(PlayRules::Bingo);
  // Numbers 1 to 16 fill a board of four by four, so row one holds 1 to 4 and column one holds 1,
  // 5, 9 and 13.
  std::vector<uint16_t> board(16);
  std::iota(board.begin(), board.end(), 1);
  me->AddBingoData(board);
  rival->AddBingoData({1, 2});  // cut short on its way

  for (const int number : {2, 3, 5, 9, 13}) rule->AddRecord(*rival, number);
  // GetEmptyScore names the number in a line's last open cell, or 0 while more are open. Row one
  // still lacks 1 and 4 here; after the 4 only 1 is left.
  EXPECT_EQ(RulesBingo::GetEmptyScore(Line::Row1, *me), 0);
  rule->AddRecord(*me, 4);
  EXPECT_EQ(RulesBingo::GetEmptyScore(Line::Row1, *me), 1);
  rule->AddRecord(*rival, 1);
  // The 1 was already called by the rival and closed row one and column one together. Calling it
  // again must leave the count at two lines.
  rule->AddRecord(*me, 1);
  EXPECT_EQ(me->GetTotalScore(), 17);
  EXPECT_EQ(RulesBingo::GetBingoCount(*me), 2);
  EXPECT_EQ(RulesBingo::GetBingoCount(*rival), 0);

  rule->AddRecord(*rival, 0, me.get(), 7);  // the rival's time ran out
  EXPECT_FALSE(rival->IsGained(7));
  // The 7 went to the local board only. This diagonal is 4, 7, 10, 13, of which just 10 is still
  // open.
  EXPECT_EQ(RulesBingo::GetEmptyScore(Line::Diagonal_1, *me), 10);

  EXPECT_EQ(NextStep(), NextShot);
  // The hand-over comes from the record: the answer stays NextShot until turnIndex moves to the
  // other team.
  rule->SetNextInfo({.turnIndex = 1});
  EXPECT_EQ(NextStep(), ChangeTeam);
}

TEST_F(PlayRuleTest, SagaGradesByItsThresholdsAndStopsAtGold) {
  const TableHeader_ChallengeSagaData stage{.ID = 4,
                                            .ConstraintType = Enum_ConstraintType::Count,
                                            .ConstraintValue = 2,
                                            .ClearConditionValue1 = 10,
                                            .ClearConditionValue2 = 20,
                                            .ClearConditionValue3 = 30};
  TestTables::Set({stage});
  GlobalData::Instance().selected_stage_index = stage.ID;
  Start(IngameData::GetData(stage));

  using enum ScoreGrade;
  // The values sit on the thresholds or one below: 30 is gold, 29 still silver, 10 just bronze and
  // 9 nothing. Gold ends the stage though arrows are left.
  for (const auto& [points, grade] : {std::pair{30, Gold}, {29, Silver}, {10, Bronze}, {9, ScoreGrade::None}}) {
    me->SetTotalScore(points);
    EXPECT_EQ(rule->GetResultScoreState(), grade) << points;
    EXPECT_EQ(NextStep(), grade == Gold ? ChangeSet : NextShot) << points;
    EXPECT_EQ(rule->IsLastItem(), grade == ScoreGrade::None) << points;
  }
  // Uses up the two arrows that the constraint allows. The score is still 9 from the loop, where
  // the answer was NextShot, so only the spent arrows can end the stage now.
  rule->NextArrow(*me);
  rule->NextArrow(*me);
  EXPECT_EQ(rule->GetCurrFireType(*me), FireType::SetEnd);  // a stage has no last set
  EXPECT_EQ(NextStep(), ChangeSet);
}

TEST_F(PlayRuleTest, ALessonIgnoresTheStageThatWasLeftSelected) {
  TestTables::Set({TableHeader_ChallengeData{.ID = 1, .ClearConditionValue1 = 15}});
  GlobalData::Instance().selected_stage_index = 1;
  me->SetTotalScore(15);

  // The control case: without a lesson type, 15 points meet the selected stage's threshold and end
  // the set. The second Start changes nothing but tuto_type.
  Start({.rule_type = PlayRules::Stage, .max_team = 1});
  EXPECT_EQ(NextStep(), ChangeSet);
  Start({.rule_type = PlayRules::Stage, .max_team = 1, .tuto_type = TutorialType::Normal});
  EXPECT_EQ(NextStep(), NextShot);
}

}  // namespace
