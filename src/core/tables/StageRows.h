/*
 * Describes the stages of the saga, the time race and the versus modes as plain rows, each tied to
 * its table by kTable. A classic or rush stage holds its field and rules itself. A random or bingo
 * stage holds what stays the same from play to play, such as fees and experience, and names a
 * group of presets; the preset drawn from that group brings the field and the rules. The three
 * versus types share PvPStageDisplayData for the terms on their cards.
 */
#pragma once

#include <cstdint>
#include <string>

#include "base/Fields.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "core/tables/TableType.h"

// A stage of the saga.
struct TableHeader_ChallengeSagaData {
  static constexpr TableType kTable = TableType::ChallengeSagaData;

  int ID = 0;
  int FieldID = 0;
  std::string ObjectID;
  std::string Title_Base_Desc;
  std::string Title_Sub_Desc;
  std::string Title_Pre_Image;
  std::string Mission_Desc;
  std::string StageImageAssetID;
  std::string ClearDesc;
  int Ishardflag = 0;
  int DecStaminaCnt = 0;  // hearts that a play costs
  Enum_ConstraintType ConstraintType{};
  // The unit hangs on ConstraintType: 30 is thirty seconds under one kind and thirty arrows under
  // another, so the number means nothing when read alone.
  int ConstraintValue = 0;       // seconds or arrows
  // With 100, 200 and 300 in these three columns, a score of 250 earns silver and falls short of
  // gold.
  int ClearConditionValue1 = 0;  // score for bronze
  int ClearConditionValue2 = 0;  // silver
  int ClearConditionValue3 = 0;  // gold
  std::string PreveiwCamera;
  int UnlockLevel = 0;
  // Coin amounts stand in the row itself, one per medal, unlike the reward id of ChallengeData.
  int BronzeMedalCoinReward = 0;
  int SilverMedalCoinReward = 0;
  int GoldMedalCoinReward = 0;

  // A column needs both a member and a place in this list. One that is left out keeps the default
  // written above, as the inherited columns of ItemDetail_Package do.
  FIELDS(ID, FieldID, ObjectID, Title_Base_Desc, Title_Sub_Desc, Title_Pre_Image, Mission_Desc, StageImageAssetID,
         ClearDesc, Ishardflag, DecStaminaCnt, ConstraintType, ConstraintValue, ClearConditionValue1,
         ClearConditionValue2, ClearConditionValue3, PreveiwCamera, UnlockLevel, BronzeMedalCoinReward,
         SilverMedalCoinReward, GoldMedalCoinReward);
};

// A stage of the time race.
struct TableHeader_ChallengeData {
  static constexpr TableType kTable = TableType::ChallengeData;

  int ID = 0;
  int FieldID = 0;
  std::string ObjectID;
  std::string Title_Base_Desc;
  std::string Title_Sub_Desc;
  std::string Title_Pre_Image;
  std::string Mission_Desc;
  std::string StageImageAssetID;
  std::string ClearDesc;
  // Same name as in ChallengeSagaData but another currency: tickets here, hearts there.
  int DecStaminaCnt = 0;  // tickets that a play costs
  Enum_ConstraintType ConstraintType{};
  int ConstraintValue = 0;       // seconds or arrows
  int ClearConditionValue1 = 0;  // score to clear
  // One threshold, so one reward, given as an id and not as an amount.
  int Reward_ID_1 = 0;
  std::string PreveiwCamera;

  FIELDS(ID, FieldID, ObjectID, Title_Base_Desc, Title_Sub_Desc, Title_Pre_Image, Mission_Desc, StageImageAssetID,
         ClearDesc, DecStaminaCnt, ConstraintType, ConstraintValue, ClearConditionValue1, Reward_ID_1, PreveiwCamera);
};

struct TableHeader_ChallengePreset {
  static constexpr TableType kTable = TableType::ChallengePreset;

  int ID = 0;
  std::string ChallengeIds;

  FIELDS(ID, ChallengeIds);
};

// A classic or rush versus stage; ids up to 100. The matchmaking and AI columns are for the game servers.
struct TableHeader_PvPStageInfo_New3 {
  static constexpr TableType kTable = TableType::PvPStageInfo_New3;

  // The id alone tells which table a versus stage is in: 100 is still here, 101 to 200 are in
  // RandomStageData, and 201 is the first for BingoStageData. A new row must stay within its
  // table's range, or a choice made by id looks in the wrong table.
  int ID = 0;
  int FieldDataID = 0;
  int DisplayDataID = 0;
  int JackpotIndex = 0;
  int EntryFee = 0;
  int RentFee = 0;
  int WinnerExp = 0;
  int LoserExp = 0;
  int DrawExp = 0;
  Enum_PlayRuleType RuleType{};
  Enum_PvPWinType WinType{};
  Enum_ScoreAddType ScoreType{};
  Enum_DrawType DrawType{};
  int StartScore = 0;
  int EndScore = 0;
  int TurnTimeoutSec = 0;
  int RoundTimeoutSec = 0;
  int SetCount = 0;
  Enum_TurnType TurnType{};  // Concurrent makes it a rush
  int RoundArrowCount = 0;
  int AIDefaultAvgScore = 0;
  int AILevelGap = 0;
  int FindPersonLimitSec = 0;
  int FindPersonLimitSecForWhole = 0;
  std::string LogicIDs;
  Enum_PlayHistoryType HistoryType{};
  int MinPlayersOnline = 0;
  int RangeForMinPlayersOnline = 0;
  int LimitMatchingSearchCnt = 0;
  float PlayerMatchWinningRateGap = 0;
  float PlayerDefaultWinningRate = 0;
  int AdjustStreakOffsetGroupID = 0;
  int HardAIDefaultScore = 0;
  int MaxTutorialAIMatchingCnt = 0;
  std::string AIShotTimeRange;
  int AIRushShotTimeOffset = 0;
  // This column and the next are 16 bits wide, unlike the int columns around them, so their values
  // must stay within -32768 to 32767.
  int16_t AIShootOffDefaultDistance = 0;
  int16_t MaxAIRushShotCount = 0;
  int IsFriendChallenge = 0;
  int ABTest = 0;

  FIELDS(ID, FieldDataID, DisplayDataID, JackpotIndex, EntryFee, RentFee, WinnerExp, LoserExp, DrawExp, RuleType,
         WinType, ScoreType, DrawType, StartScore, EndScore, TurnTimeoutSec, RoundTimeoutSec, SetCount, TurnType,
         RoundArrowCount, AIDefaultAvgScore, AILevelGap, FindPersonLimitSec, FindPersonLimitSecForWhole, LogicIDs,
         HistoryType, MinPlayersOnline, RangeForMinPlayersOnline, LimitMatchingSearchCnt, PlayerMatchWinningRateGap,
         PlayerDefaultWinningRate, AdjustStreakOffsetGroupID, HardAIDefaultScore, MaxTutorialAIMatchingCnt,
         AIShotTimeRange, AIRushShotTimeOffset, AIShootOffDefaultDistance, MaxAIRushShotCount, IsFriendChallenge,
         ABTest);
};

// The terms on a versus stage's card.
struct TableHeader_PvPStageDisplayData {
  static constexpr TableType kTable = TableType::PvPStageDisplayData;

  // DisplayDataID in all three versus stage types refers to this id, so a change to one row shows
  // on the card of each stage that uses it.
  int ID = 0;
  std::string StageDisplayName;
  std::string SubTitle1;
  std::string Desc1;
  std::string Subtitle2;
  std::string Desc2;
  Enum_StageDifficulty Difficulty{};

  FIELDS(ID, StageDisplayName, SubTitle1, Desc1, Subtitle2, Desc2, Difficulty);
};

// A versus stage on a field drawn at random; ids 101 to 200.
struct TableHeader_RandomStageData {
  static constexpr TableType kTable = TableType::RandomStageData;

  int ID = 0;
  // Matches the GroupID of the presets, not their ID. If three presets carry GroupID 7, a stage
  // with 7 here has three candidates to draw from, and a group without presets leaves it no field.
  int GroupID = 0;  // of RandomStagePreset
  int DisplayDataID = 0;
  int DisplayOrder = 0;
  std::string ExposureRule;
  std::string LabelDisplayName;
  std::string EmblemIconName;
  std::string BGIconName;
  int IsGoldFrame = 0;
  // Fees and experience belong to the stage, so they are the same whichever preset is drawn.
  int EntryFee = 0;
  int RentFee = 0;
  int WinnerExp = 0;
  int LoserExp = 0;
  int DrawExp = 0;
  int FindPersonLimitSec = 0;
  int FindPersonLimitSecForWhole = 0;
  Enum_PlayHistoryType HistoryType{};
  int MinPlayersOnline = 0;
  int RangeForMinPlayersOnline = 0;
  int LimitMatchingSearchCnt = 0;
  float PlayerMatchWinningRateGap = 0;
  float PlayerDefaultWinningRate = 0;
  int AdjustStreakOffsetGroupID = 0;
  int IsFriendChallenge = 0;
  int ABTest = 0;

  FIELDS(ID, GroupID, DisplayDataID, DisplayOrder, ExposureRule, LabelDisplayName, EmblemIconName, BGIconName,
         IsGoldFrame, EntryFee, RentFee, WinnerExp, LoserExp, DrawExp, FindPersonLimitSec, FindPersonLimitSecForWhole,
         HistoryType, MinPlayersOnline, RangeForMinPlayersOnline, LimitMatchingSearchCnt, PlayerMatchWinningRateGap,
         PlayerDefaultWinningRate, AdjustStreakOffsetGroupID, IsFriendChallenge, ABTest);
};

// One field and set of rules that a random stage may draw.
struct TableHeader_RandomStagePreset {
  static constexpr TableType kTable = TableType::RandomStagePreset;

  int ID = 0;
  int GroupID = 0;
  int FieldID = 0;
  std::string MinVersionInfo;
  int SelectProb = 0;
  Enum_PlayRuleType RuleType{};
  Enum_PvPWinType WinType{};
  Enum_ScoreAddType ScoreType{};
  Enum_DrawType DrawType{};
  // Written with a capital O here and in BingoStagePreset but as TurnTimeoutSec in
  // PvPStageInfo_New3, so a template over the three types cannot read it by one name.
  int TurnTimeOutSec = 0;
  int RoundTimeoutSec = 0;
  int SetCount = 0;
  Enum_TurnType TurnType{};
  int RoundArrowCount = 0;

  FIELDS(ID, GroupID, FieldID, MinVersionInfo, SelectProb, RuleType, WinType, ScoreType, DrawType, TurnTimeOutSec,
         RoundTimeoutSec, SetCount, TurnType, RoundArrowCount);
};

// A bingo stage; ids above 200.
struct TableHeader_BingoStageData {
  static constexpr TableType kTable = TableType::BingoStageData;

  int ID = 0;
  int GroupID = 0;  // of BingoStagePreset
  int DisplayDataID = 0;
  int DisplayOrder = 0;
  std::string ExposureRule;
  // The logic and AI columns from here to AIShotTimeRange also exist in PvPStageInfo_New3, but
  // RandomStageData has none of them.
  std::string LogicIDs;
  int AILevelGap = 0;
  int MaxTutorialAIMatchingCnt = 0;
  std::string AIShotTimeRange;
  std::string LabelDisplayName;
  std::string EmblemIconName;
  std::string BGIconName;
  int IsGoldFrame = 0;
  int EntryFee = 0;
  int RentFee = 0;
  int WinnerExp = 0;
  int LoserExp = 0;
  int DrawExp = 0;
  int FindPersonLimitSec = 0;
  int FindPersonLimitSecForWhole = 0;
  Enum_PlayHistoryType HistoryType{};
  int MinPlayersOnline = 0;
  int RangeForMinPlayersOnline = 0;
  int LimitMatchingSearchCnt = 0;
  float PlayerMatchWinningRateGap = 0;
  float PlayerDefaultWinningRate = 0;
  int AdjustStreakOffsetGroupID = 0;
  int IsFriendChallenge = 0;
  int ABTest = 0;

  FIELDS(ID, GroupID, DisplayDataID, DisplayOrder, ExposureRule, LogicIDs, AILevelGap, MaxTutorialAIMatchingCnt,
         AIShotTimeRange, LabelDisplayName, EmblemIconName, BGIconName, IsGoldFrame, EntryFee, RentFee, WinnerExp,
         LoserExp, DrawExp, FindPersonLimitSec, FindPersonLimitSecForWhole, HistoryType, MinPlayersOnline,
         RangeForMinPlayersOnline, LimitMatchingSearchCnt, PlayerMatchWinningRateGap, PlayerDefaultWinningRate,
         AdjustStreakOffsetGroupID, IsFriendChallenge, ABTest);
};

// One field and set of rules that a bingo stage may draw.
struct TableHeader_BingoStagePreset {
  static constexpr TableType kTable = TableType::BingoStagePreset;

  int ID = 0;
  int GroupID = 0;
  int FieldID = 0;
  // TargetPos and TargetRot are what this row adds to RandomStagePreset; the other members match
  // it in name, type and order.
  std::string TargetPos;
  std::string TargetRot;
  std::string MinVersionInfo;
  int SelectProb = 0;
  Enum_PlayRuleType RuleType{};
  Enum_PvPWinType WinType{};
  Enum_ScoreAddType ScoreType{};
  Enum_DrawType DrawType{};
  int TurnTimeOutSec = 0;
  int RoundTimeoutSec = 0;
  int SetCount = 0;
  Enum_TurnType TurnType{};
  int RoundArrowCount = 0;

  FIELDS(ID, GroupID, FieldID, TargetPos, TargetRot, MinVersionInfo, SelectProb, RuleType, WinType, ScoreType, DrawType,
         TurnTimeOutSec, RoundTimeoutSec, SetCount, TurnType, RoundArrowCount);
};

// The player level that opens a mode.
struct TableHeader_ModeUnlockLevel_New2 {
  static constexpr TableType kTable = TableType::ModeUnlockLevel_New2;

  int ID = 0;
  // The mode is a column of its own and not the row's key, so finding the level for a mode means
  // comparing GameMode across the rows.
  Enum_GameMode_Type GameMode{};
  int LV = 0;

  FIELDS(ID, GameMode, LV);
};
