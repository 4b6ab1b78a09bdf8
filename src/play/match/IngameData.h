#pragma once

#include "core/CommonDefines.h"
#include "core/tables/RowsFwd.h"

// The parameters of one match, as its mode's table row gives them. A count or a time of 0 means no limit.
struct IngameData {
  static IngameData GetData(const TableHeader_BingoStagePreset& row);
  static IngameData GetData(const TableHeader_RandomStagePreset& row);
  static IngameData GetData(const TableHeader_PvPStageInfo_New3& row);
  static IngameData GetData(const TableHeader_ChallengeData& row);
  static IngameData GetData(const TableHeader_ChallengeSagaData& row);

  CommonDefines::PlayRules rule_type = CommonDefines::PlayRules::None;
  int max_round = 0;  // sets; on a random field, arrows
  int max_team = 0;
  int fire_per_turn = 0;
  int round_time = 0;  // seconds
  int turn_time = 0;
  CommonDefines::TutorialType tuto_type = CommonDefines::TutorialType::None;
};
