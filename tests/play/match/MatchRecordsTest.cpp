/*
 * Checks how rows of the different modes become match settings, and how a hit entry is marked as
 * used. ExpectMatch compares the rule and four limits, and expects no tutorial. The first test
 * goes through the versus, random, challenge and saga rows, the second works on single hit
 * entries. No scene or table is needed, because the rows are built in place.
 */
#include <gmock/gmock.h>

#include "core/tables/StageRows.h"
#include "play/match/HitInfoCustom.h"
#include "play/match/IngameData.h"

namespace {

using CommonDefines::PlayRules;
using enum Enum_TurnType;

struct Expected {
  PlayRules rule;
  int sets, arrows, setTime, turnTime;
};

void ExpectMatch(const IngameData& data, const Expected& expected) {
  EXPECT_EQ(data.rule_type, expected.rule);
  EXPECT_EQ(data.max_round, expected.sets);
  EXPECT_EQ(data.fire_per_turn, expected.arrows);
  EXPECT_EQ(data.round_time, expected.setTime);
  EXPECT_EQ(data.turn_time, expected.turnTime);
  EXPECT_EQ(data.tuto_type, CommonDefines::TutorialType::None);
}

TEST(MatchRecordsTest, EachModesRowGivesItsRuleAndLimits) {
  const auto versus = [](Enum_PlayRuleType rule, Enum_TurnType turns) {
    // The four limits are all different, so a mix-up between two of them cannot pass unnoticed.
    return TableHeader_PvPStageInfo_New3{.RuleType = rule,
                                         .TurnTimeoutSec = 15,
                                         .RoundTimeoutSec = 60,
                                         .SetCount = 5,
                                         .TurnType = turns,
                                         .RoundArrowCount = 3};
  };
  ExpectMatch(IngameData::GetData(versus(Enum_PlayRuleType::ScoreCount, Whole)),
              {PlayRules::MatchPoints, 5, 3, 60, 15});
  // The turn type decides between the rules only for ScoreCount here. Below, a Challenge row is
  // concurrent as well and still gives MatchPoints.
  ExpectMatch(IngameData::GetData(versus(Enum_PlayRuleType::ScoreCount, Concurrent)),
              {PlayRules::ShootingRace, 5, 3, 60, 15});
  ExpectMatch(IngameData::GetData(versus(Enum_PlayRuleType::Bingo, Concurrent)), {PlayRules::Bingo, 5, 3, 60, 15});
  ExpectMatch(IngameData::GetData(versus(Enum_PlayRuleType::Challenge, Concurrent)),
              {PlayRules::MatchPoints, 5, 3, 60, 15});

  // A random field counts its sets in arrows, one to a turn.
  for (const auto& [turns, rule] :
       {std::pair{Whole, PlayRules::RandomMatch_Classic}, {Concurrent, PlayRules::RandomMatch_Rush}}) {
    const TableHeader_RandomStagePreset row{.TurnType = turns, .RoundArrowCount = 8};
    // Eight arrows become eight sets of one arrow. Both times stay 0, as the row sets none.
    ExpectMatch(IngameData::GetData(row), {rule, 8, 1, 0, 0});
  }

  using enum Enum_ConstraintType;
  // The one constraint value goes where its kind says: 60 as Time is the set time, 10 as Count is
  // the number of arrows. The other limits stay 0.
  ExpectMatch(IngameData::GetData(TableHeader_ChallengeData{.ConstraintType = Time, .ConstraintValue = 60}),
              {PlayRules::Stage, 0, 0, 60, 0});
  ExpectMatch(IngameData::GetData(TableHeader_ChallengeSagaData{.ConstraintType = Count, .ConstraintValue = 10}),
              {PlayRules::Saga, 0, 10, 0, 0});
}

TEST(MatchRecordsTest, AMissIsNotAUsedEntryUntilItIsMarked) {
  HitInfo miss{.targetId = 0, .point = 0};
  EXPECT_FALSE(HitInfoCustom::IsDataUsed(miss));
  // Despite its name this marks the entry as used. A fresh miss is all zeros, so zeros alone
  // cannot be the mark.
  HitInfoCustom::ClearUsedData(miss);
  EXPECT_TRUE(HitInfoCustom::IsDataUsed(miss));

  HitInfo hit{.targetId = HitInfo::kSpentTarget, .point = 7};
  // The spent target is not enough by itself: an entry with points is still a real hit.
  EXPECT_FALSE(HitInfoCustom::IsDataUsed(hit));
}

}  // namespace
