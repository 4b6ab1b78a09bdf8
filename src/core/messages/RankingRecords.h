/*
 * Describes the bodies of single play, of the saga stages and of the ranking tables with their
 * periods and properties. Results come as flat lists of ranked users or as maps keyed by ranking
 * type, and the property records nest up to three deep. Times are plain 64-bit ticks rather than
 * DateTime, so 0 can serve as an unset value.
 */
#pragma once

// Message bodies of single play, the saga and the rankings.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/Fields.h"
#include "core/account/RankUserItem.h"
#include "core/messages/ErrCode.h"
#include "core/tables/TableEnums.h"

struct Pack_SingleStart {
  int id = 0;
  int index = 0;
  int type = 0;
  FIELDS(id, index, type);
};

struct Pack_SingleEndResult {
  bool flag = false;
  FIELDS(flag);
};

// Carries both ends of the run as ticks, not a duration, so the reader has to subtract them.
struct Pack_SingleResult {
  ErrCode errCode = ErrCode::ErrorNone;
  std::int64_t startTicks = 0;
  std::int64_t endTicks = 0;
  FIELDS(errCode, startTicks, endTicks);
};

struct Pack_SAGAStartVer2 {
  int i32StageID = 0;
  int i32HeartCnt = 0;
  FIELDS(i32StageID, i32HeartCnt);
};

struct Pack_SAGAEndVer2 {
  Enum_SingleRewardType eRewardType{};
  FIELDS(eRewardType);
};

struct Pack_RankInfo {
  Enum_RankingType rankType{};
  int periodNumber = 0;
  FIELDS(rankType, periodNumber);
};

// One property is 20 bytes of fixed fields, a 4-byte count and 4 bytes for each entry of
// detailIdList; with three entries that is 36.
struct RankProperty {
  Enum_RankingType rankType{};
  std::int64_t endDateTicks = 0;
  int periodNumber = 0;
  int maxChallengeLevel = 0;
  std::vector<int> detailIdList{};
  FIELDS(rankType, endDateTicks, periodNumber, maxChallengeLevel, detailIdList);
};

// The two lists have separate counts and need not be equally long, so entries must not be paired
// by index; use their rankType and periodNumber.
struct Pack_RankProperty {
  ErrCode errCode = ErrCode::ErrorNone;
  int presetID = 0;
  bool isAvailableInThisVersion = false;
  std::vector<RankProperty> nowProperty{};
  std::vector<RankProperty> previousProperty{};
  FIELDS(errCode, presetID, isAvailableInThisVersion, nowProperty, previousProperty);
};

// The rows are RankUserItem here and RankRecord in Pack_TopRankRecord. The header fields have the
// same types in the same order, but the rows cannot be exchanged.
struct Pack_RankRecord {
  std::int64_t sessionID = 0;
  ErrCode code = ErrCode::ErrorNone;
  Enum_RankingType rankType{};
  int periodNumber = 0;
  int subCode = 0;
  std::vector<RankUserItem> list{};
  FIELDS(sessionID, code, rankType, periodNumber, subCode, list);
};

struct Pack_MyRecord {
  std::int64_t sessionID = 0;
  std::vector<RankUserItem> list{};
  FIELDS(sessionID, list);
};

// The record is both a list item in Pack_TopRankRecord and a map value in Pack_MyRankRecord, so a
// change to its FIELDS reaches both messages.
struct RankRecord {
  std::int64_t i64SessionID = 0;
  int i32Level = 0;
  std::string strFBUserID{};
  std::string strNickName{};
  std::string strNationalCode{};
  int i32PeriodNum = 0;
  // The default is -1, so a record whose rank was never filled in differs from one with rank 0.
  // The sign survives the trip, as the value is sent as a signed 32-bit number.
  int i32Rank = -1;
  int i32MainLeagueID = 0;
  int i32SubLeagueID = 0;
  std::int64_t i64TotalChip = 0;
  int i32TotalWinCnt = 0;
  int i32ChallengeLevel = 0;
  std::int64_t i64StartTimeTicks = 0;
  // ClearSec takes 0 or less as a run that has not ended.
  std::int64_t i64EndTimeTicks = 0;
  // This one is sent as seconds, while the time of the present run is not sent at all and comes
  // from ClearSec on either side.
  int i32PrevClearSec = 0;

  // Whole seconds of the run; 0 while it has not ended.
  int ClearSec() const;

  FIELDS(i64SessionID, i32Level, strFBUserID, strNickName, strNationalCode, i32PeriodNum, i32Rank, i32MainLeagueID,
         i32SubLeagueID, i64TotalChip, i32TotalWinCnt, i32ChallengeLevel, i64StartTimeTicks, i64EndTimeTicks,
         i32PrevClearSec);
};

struct Pack_TopRankRecord {
  std::int64_t i64SessionID = 0;
  ErrCode eErrCode = ErrCode::ErrorNone;
  Enum_RankingType eRankingType{};
  int i32PeriodNum = 0;
  int i32SubCode = 0;
  std::vector<RankRecord> lisRankRecord{};
  FIELDS(i64SessionID, eErrCode, eRankingType, i32PeriodNum, i32SubCode, lisRankRecord);
};

// The map holds at most one record for each ranking type. A type without a record has no entry, so
// look it up with find, since operator[] would add a default record with rank -1.
struct Pack_MyRankRecord {
  std::int64_t i64SessionID = 0;
  std::map<Enum_RankingType, RankRecord> DicMyRankRecord{};
  FIELDS(i64SessionID, DicMyRankRecord);
};

struct RankingPropertyInfo {
  Enum_RankingType eRankingType{};
  int i32PropertyID = 0;
  int i32ChallengePresetID = 0;
  std::vector<int> listDetailAndRewardID{};
  FIELDS(eRankingType, i32PropertyID, i32ChallengePresetID, listDetailAndRewardID);
};

// Groups the properties of one period, which share its number and its start and end ticks.
struct RankingPropertyGroupInfo {
  int i32ID = 0;
  Enum_RankingSortType eRankingSortType{};
  int i32PeriodNum = 0;
  std::int64_t i64StartTicks = 0;
  std::int64_t i64EndTicks = 0;
  // The ranking type travels twice, as the key and again as eRankingType inside the value, so
  // whoever fills the map has to set both.
  std::map<Enum_RankingType, RankingPropertyInfo> DicRankingPropertyInfo{};
  FIELDS(i32ID, eRankingSortType, i32PeriodNum, i64StartTicks, i64EndTicks, DicRankingPropertyInfo);
};

struct Pack_RankingPropertyGroup {
  std::vector<RankingPropertyGroupInfo> listRankingPropertyGroupInfo{};
  FIELDS(listRankingPropertyGroupInfo);
};
