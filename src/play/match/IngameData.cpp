/*
 * Turns a mode's table row into the flat parameters that a match is loaded with. The two-sided
 * modes copy their row's limits straight across, while both single-player rows go through one
 * helper that turns their constraint into an arrow limit or a time limit. Fields that a row does
 * not fill keep their defaults.
 */
#include "play/match/IngameData.h"

#include "core/tables/StageRows.h"

using CommonDefines::PlayRules;

namespace {

// The limit goes into one field and the other stays 0: Count with 12 gives fire_per_turn 12 and
// round_time 0, Time with 60 gives the reverse.
IngameData SinglePlay(PlayRules rule, Enum_ConstraintType constraint, int limit) {
  return {.rule_type = rule,
          .max_team = 1,
          .fire_per_turn = constraint == Enum_ConstraintType::Count ? limit : 0,
          .round_time = constraint == Enum_ConstraintType::Time ? limit : 0};
}

// Bingo is tested first, so its turn type has no effect. ScoreCount counts as a race only with
// Concurrent turns.
PlayRules RuleOf(const TableHeader_PvPStageInfo_New3& row) {
  if (row.RuleType == Enum_PlayRuleType::Bingo) return PlayRules::Bingo;
  const bool isRush = row.RuleType == Enum_PlayRuleType::ScoreCount && row.TurnType == Enum_TurnType::Concurrent;
  return isRush ? PlayRules::ShootingRace : PlayRules::MatchPoints;
}

}  // namespace

IngameData IngameData::GetData(const TableHeader_BingoStagePreset& row) {
  return {.rule_type = PlayRules::Bingo,
          .max_round = row.SetCount,
          .max_team = 2,
          .fire_per_turn = row.RoundArrowCount,
          .round_time = row.RoundTimeoutSec,
          .turn_time = row.TurnTimeOutSec};
}

IngameData IngameData::GetData(const TableHeader_RandomStagePreset& row) {
  const bool isRush = row.TurnType == Enum_TurnType::Concurrent;
  // Each round is a single arrow here, so the row's arrow count becomes max_round: 5 arrows make 5
  // rounds of 1.
  return {.rule_type = isRush ? PlayRules::RandomMatch_Rush : PlayRules::RandomMatch_Classic,
          .max_round = row.RoundArrowCount,
          .max_team = 2,
          .fire_per_turn = 1,
          .round_time = row.RoundTimeoutSec,
          .turn_time = row.TurnTimeOutSec};
}

IngameData IngameData::GetData(const TableHeader_PvPStageInfo_New3& row) {
  return {.rule_type = RuleOf(row),
          .max_round = row.SetCount,
          .max_team = 2,
          .fire_per_turn = row.RoundArrowCount,
          .round_time = row.RoundTimeoutSec,
          .turn_time = row.TurnTimeoutSec};
}

IngameData IngameData::GetData(const TableHeader_ChallengeData& row) {
  return SinglePlay(PlayRules::Stage, row.ConstraintType, row.ConstraintValue);
}

IngameData IngameData::GetData(const TableHeader_ChallengeSagaData& row) {
  return SinglePlay(PlayRules::Saga, row.ConstraintType, row.ConstraintValue);
}
