/*
 * Holds the rows for rankings, shared posts, emoticons and computer opponents as plain data. Each
 * struct names its table in kTable and lists its columns in FIELDS. A RankingProperty row leads to
 * its leagues in DetailInfoAndReward through an id text.
 */
#pragma once

#include <string>

#include "base/Fields.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "core/tables/TableType.h"

struct TableHeader_RankingProperty {
  static constexpr TableType kTable = TableType::RankingProperty;

  int ID = 0;
  Enum_RankingType RankingType{};
  std::string PeriodTime;
  Enum_Day RankingRestartDay{};
  // Text because of the second form: "5" names league 5 alone, while "5~8" names a run of ids,
  // which a plain number parse does not cover.
  std::string DetailInfoAndRewardIDs;  // one league, or "first~last"

  FIELDS(ID, RankingType, PeriodTime, RankingRestartDay, DetailInfoAndRewardIDs);
};

// A league, with the rewards of its tiers.
struct TableHeader_DetailInfoAndReward {
  static constexpr TableType kTable = TableType::DetailInfoAndReward;

  int ID = 0;
  std::string Description;
  std::string LevelCover;
  int GapValue = 0;
  int SubGroupCount = 0;
  int CalcUserCount = 0;
  std::string RankingIconImgID;
  // Rewards are text here, one column per tier, where UserLevel and RoulettePannel hold an int
  // RewardID.
  std::string Reward1;
  std::string Reward2;
  std::string Reward3;
  std::string Reward4;

  FIELDS(ID, Description, LevelCover, GapValue, SubGroupCount, CalcUserCount, RankingIconImgID, Reward1, Reward2,
         Reward3, Reward4);
};

struct TableHeader_SNSShareData {
  static constexpr TableType kTable = TableType::SNSShareData;

  int ID = 0;
  int ShareType = 0;
  std::string Title;
  std::string Body;
  std::string IconURL;

  FIELDS(ID, ShareType, Title, Body, IconURL);
};

struct TableHeader_EmoticonData {
  static constexpr TableType kTable = TableType::EmoticonData;

  int ID = 0;
  // Empty braces give the enum the value 0 until a row is filled.
  Enum_Emoticon Type{};
  std::string TexName;
  std::string BtnImgName;
  std::string PlayImgName1;
  std::string PlayImgName2;
  std::string PlaySoundName;

  FIELDS(ID, Type, TexName, BtnImgName, PlayImgName1, PlayImgName2, PlaySoundName);
};

// A computer opponent's profile.
struct TableHeader_DummyAIData {
  static constexpr TableType kTable = TableType::DummyAIData;

  int ID = 0;
  std::string Name;
  std::string ProfileURL;
  std::string ContryCode;
  std::string CoverLevel;

  FIELDS(ID, Name, ProfileURL, ContryCode, CoverLevel);
};
