#pragma once

#include <string>

#include "base/Fields.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "core/tables/TableType.h"

struct TableHeader_Reward {
  static constexpr TableType kTable = TableType::Reward;

  int ID = 0;
  std::string ItemTableIDandCounts;  // "id,count,id,count"
  int Cash = 0;
  int Chip = 0;
  int Stamina = 0;
  int Exp = 0;
  Enum_IsGiftBox IsGiftBox{};
  std::string Description;
  int ValidityDate = 0;
  std::string DefaultProfileImgID;

  FIELDS(ID, ItemTableIDandCounts, Cash, Chip, Stamina, Exp, IsGiftBox, Description, ValidityDate, DefaultProfileImgID);
};

// A reward that can be claimed once a period.
struct TableHeader_RewardCenter_New {
  static constexpr TableType kTable = TableType::RewardCenter_New;

  int ID = 0;
  Enum_Periodic_RewardType CenterType{};
  std::string PeriodTime;
  int RewardID = 0;
  int EventRewardID = 0;

  FIELDS(ID, CenterType, PeriodTime, RewardID, EventRewardID);
};

// Gives a reward-centre row the name that screens ask for.
struct TableHeader_RewardCenterKey {
  static constexpr TableType kTable = TableType::RewardCenterKey;

  std::string ID;
  int RewardCenterID = 0;

  FIELDS(ID, RewardCenterID);
};

// A free play or spin, earned by a video.
struct TableHeader_Reward_NotCurrency {
  static constexpr TableType kTable = TableType::Reward_NotCurrency;

  int ID = 0;
  std::string Type;
  int Value = 0;
  std::string PeriodTime;

  FIELDS(ID, Type, Value, PeriodTime);
};

// One step of the daily ladder of videos.
struct TableHeader_ProgressiveVideoAds {
  static constexpr TableType kTable = TableType::ProgressiveVideoAds;

  int ID = 0;
  int RewardID = 0;
  int Cooltime = 0;  // seconds from the step before

  FIELDS(ID, RewardID, Cooltime);
};

// What a new account starts with.
struct TableHeader_AccountCreateReward {
  static constexpr TableType kTable = TableType::AccountCreateReward;

  int ID = 0;
  int Cash = 0;
  int Chip = 0;
  int Stamina = 0;
  int BowItemID = 0;
  int ArrowItemID = 0;
  int CrosshairItemID = 0;
  int ArmItemID = 0;
  std::string ConsumableItemIDAndCounts;

  FIELDS(ID, Cash, Chip, Stamina, BowItemID, ArrowItemID, CrosshairItemID, ArmItemID, ConsumableItemIDAndCounts);
};

struct TableHeader_UserLevel {
  static constexpr TableType kTable = TableType::UserLevel;

  int ID = 0;
  int RequireExp = 0;  // the total at which the level begins
  int RewardID = 0;

  FIELDS(ID, RequireExp, RewardID);
};

// A wheel.
struct TableHeader_Roulette_New {
  static constexpr TableType kTable = TableType::Roulette_New;

  int ID = 0;
  Enum_RouletteType RouletteType{};
  int NeedItemID = 0;
  int StoreTableID = 0;
  std::string PannelIDs;

  FIELDS(ID, RouletteType, NeedItemID, StoreTableID, PannelIDs);
};

// One slot of a wheel.
struct TableHeader_RoulettePannel {
  static constexpr TableType kTable = TableType::RoulettePannel;

  int ID = 0;
  int RewardSortID = 0;
  int RewardID = 0;
  int RewardProb_1st = 0;
  int RewardProb = 0;
  int DisplayPriority = 0;
  int RewardPreviewID = 0;

  FIELDS(ID, RewardSortID, RewardID, RewardProb_1st, RewardProb, DisplayPriority, RewardPreviewID);
};

// Where a wheel stands on the roulette screen.
struct TableHeader_RouletteArray_New {
  static constexpr TableType kTable = TableType::RouletteArray_New;

  int ID = 0;
  int RouletteID = 0;
  int Default = 0;
  int Order = 0;
  int Tag = 0;
  int DisplayOption = 0;

  FIELDS(ID, RouletteID, Default, Order, Tag, DisplayOption);
};
