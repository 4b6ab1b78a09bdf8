/*
 * Describes what the shop sells and which offers are put before a player. An offer row holds the
 * conditions and the order of display, and points through StoreTableID to the product that it
 * sells, so price and amount are kept in one place, the Store_New4 row. HotdealEventSchedule in
 * turn refers to an offer by its id.
 */
#pragma once

#include <string>

#include "base/Fields.h"
#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "core/tables/TableType.h"

// A product: an amount of an item, at a price.
struct TableHeader_Store_New4 {
  static constexpr TableType kTable = TableType::Store_New4;

  int ID = 0;
  int ItemTableID = 0;
  // A float cannot hold most cent prices exactly: 0.99 is stored as a value close to it. Round
  // before showing or comparing.
  float IAPforIOS = 0;  // US dollars
  float IAPforGoogle = 0;
  int Cash = 0;
  int Chip = 0;
  int DefaultAmount = 0;
  int Amount = 0;
  int EventAmount = 0;
  int Repurchase = 0;
  int EventRepeatType = 0;
  std::string EventStartDate;
  std::string EventEndDate;
  // The default is 0, so a product whose column is not filled stays out of the shop list.
  int DisplayOption = 0;  // place in the shop; 0: not listed
  int NewTag = 0;
  int ABTest = 0;
  Enum_ProductFamily ProductFamily{};
  // Text known to the app store, separate from ID, which is the key within the tables.
  std::string ProductID;  // in the app store

  FIELDS(ID, ItemTableID, IAPforIOS, IAPforGoogle, Cash, Chip, DefaultAmount, Amount, EventAmount, Repurchase,
         EventRepeatType, EventStartDate, EventEndDate, DisplayOption, NewTag, ABTest, ProductFamily, ProductID);
};

struct TableHeader_StoreCategory_New {
  static constexpr TableType kTable = TableType::StoreCategory_New;

  int ID = 0;
  Enum_ShopCategoryType ShopCategoryType{};
  std::string AssetID;

  FIELDS(ID, ShopCategoryType, AssetID);
};

// An offer, shown to players who meet up to three conditions, each a type and an inclusive range.
struct TableHeader_Hotdeal_New3 {
  static constexpr TableType kTable = TableType::Hotdeal_New3;

  int ID = 0;
  int IsDisplay = 0;
  int HotdealType = 0;
  int StoreTableID = 0;
  // Type, minimum and maximum belong together and repeat three times. With a range of 5 to 10, a
  // player at 5 or at 10 meets the condition and one at 11 does not.
  int Condition1 = 0;
  int ConditionValueMin1 = 0;
  int ConditionValueMax1 = 0;
  int Condition2 = 0;
  int ConditionValueMin2 = 0;
  int ConditionValueMax2 = 0;
  int Condition3 = 0;
  int ConditionValueMin3 = 0;
  int ConditionValueMax3 = 0;
  int AndOr = 0;
  int Probability = 0;
  std::string DayOfWeek;
  int CheckDayorSession = 0;
  int CheckRepeat = 0;
  int Order = 0;  // the lowest comes first
  int ShowLocation = 0;
  int OsId = 0;
  int HotdealGroupID = 0;
  int ABTest = 0;
  std::string IconImgID;
  std::string ImgID;

  FIELDS(ID, IsDisplay, HotdealType, StoreTableID, Condition1, ConditionValueMin1, ConditionValueMax1, Condition2,
         ConditionValueMin2, ConditionValueMax2, Condition3, ConditionValueMin3, ConditionValueMax3, AndOr, Probability,
         DayOfWeek, CheckDayorSession, CheckRepeat, Order, ShowLocation, OsId, HotdealGroupID, ABTest, IconImgID,
         ImgID);
};

// The older form of Hotdeal_New3. Loaded, but not read.
struct TableHeader_Hotdeal_New {
  // The columns are those of Hotdeal_New3 without ABTest. The separate kTable keeps the two sets
  // of rows apart even where their ids are equal.
  static constexpr TableType kTable = TableType::Hotdeal_New;

  int ID = 0;
  int IsDisplay = 0;
  int HotdealType = 0;
  int StoreTableID = 0;
  int Condition1 = 0;
  int ConditionValueMin1 = 0;
  int ConditionValueMax1 = 0;
  int Condition2 = 0;
  int ConditionValueMin2 = 0;
  int ConditionValueMax2 = 0;
  int Condition3 = 0;
  int ConditionValueMin3 = 0;
  int ConditionValueMax3 = 0;
  int AndOr = 0;
  int Probability = 0;
  std::string DayOfWeek;
  int CheckDayorSession = 0;
  int CheckRepeat = 0;
  int Order = 0;
  int ShowLocation = 0;
  int OsId = 0;
  int HotdealGroupID = 0;
  std::string IconImgID;
  std::string ImgID;

  FIELDS(ID, IsDisplay, HotdealType, StoreTableID, Condition1, ConditionValueMin1, ConditionValueMax1, Condition2,
         ConditionValueMin2, ConditionValueMax2, Condition3, ConditionValueMin3, ConditionValueMax3, AndOr, Probability,
         DayOfWeek, CheckDayorSession, CheckRepeat, Order, ShowLocation, OsId, HotdealGroupID, IconImgID, ImgID);
};

struct TableHeader_HotdealEventSchedule {
  static constexpr TableType kTable = TableType::HotdealEventSchedule;

  int ID = 0;
  // Schedules have an ID of their own, so several of them can name the same offer.
  int HotdealTableID = 0;
  std::string ExposureRule;

  FIELDS(ID, HotdealTableID, ExposureRule);
};
