/*
 * Gives names to the numbers that table cells, lookups and rules share. Counting goes up by one
 * from the first member, which is 0 unless a value is written, so a member put in the middle
 * renumbers those after it and changes what numeric cells mean. Where a list ends in Max or MAX,
 * that member is one past the last real value.
 */
#pragma once

#include "base/Enum.h"

// The enumerations of the data tables. A cell holds a member's name or its number.

// Items and the store
ENUM(Enum_GoodsType, Chip = 1, Cash, Stamina, Item, Items, Max);
// The same name can have another number in another list: Cash is 3 here but 2 in Enum_GoodsType.
// Convert between them by name, not by cast.
ENUM(Enum_ItemType, Equipment = 1, ConsumableItem, Cash, Chip, Stamina, Package, SinglePlayArrowCountAdd,
     SinglePlayTimeCountAdd, ChallengeReset, Roulette, Max);
// none is 0 here, but 1 in Enum_EquipClass below.
ENUM(Enum_EquipType, none, Bow, Arrow, Crosshair, Arm, Max);
ENUM(Enum_EquipClass, none = 1, Standard, Premium, Max);
ENUM(Enum_EffectType, none, ReduceWind, Zoom, WinnerBonus, CheerUpBonus, WindBreak, BringTargetClose, Power,
     AimingSpeed, SlowMove, Max);
ENUM(Enum_EffectDuration, Play = 1, Turn, Result, Max);
ENUM(Enum_IsPermanentItem, Permanent = 1, Temporary, Max);
ENUM(Enum_ItemSubFeature, NoDurability = 1, Durability, ReplaceWithBasicItem, CanNotUse, Max);
ENUM(Enum_ConsumableItemType, none, ConsumableItem, Max);
ENUM(Enum_ConsumeItemState, None, Use, Reserve);
ENUM(Enum_ShopCategoryType, Special = 1, Equipment, Cash, Chip, Stamina, Item, Heart, MAX);
ENUM(Enum_ProductFamily, none, Cash, Chips, Tickets, Package, Hearts, PremiumRoulette, LuxuryRoulette, CashRoulette,
     Equipment_Bow, Equipment_Arrows, Equipment_Sight, Equipment_Sleeve, ChallengeReset, ConsumableItem_Wind,
     ConsumableItem_Zoom, ArrowCountAdd, TimeCountAdd, MAX);
ENUM(Enum_PromotionType, none = 1, Sale, Bonus, Max);

// Matches
ENUM(Enum_PlayRuleType, ScoreCount = 1, Bingo, Challenge);
ENUM(Enum_PvPWinType, SetScoreHigher = 1, ScoreHigher, ScoreReach, Bingo);
ENUM(Enum_ScoreAddType, None = 1, Increase, Decrease);
ENUM(Enum_DrawType, ShootOff = 1, ExtendSet, ExtendPoint, Draw);
ENUM(Enum_TurnType, Whole = 1, Single, Concurrent);
ENUM(Enum_PlayHistoryType, x10, ScoreCount, Bingo, Rush, Max);
ENUM(Enum_SinglePlayType, Challenge);
ENUM(Enum_ConstraintType, Time = 1, Count);
ENUM(Enum_RoundFactorType, RoundIndex, RoundTime, ShotIndex);
ENUM(Enum_StageDifficulty, None, SemiPro, Pro, Master, WorldMaster, Legend);
ENUM(Enum_GameMode_Type, Rush = 1, Timeattack, Challenge, Bingo, Max);
// None is -1, which leaves 0 for Amateur.
ENUM(Enum_AIType, None = -1, Amateur, Normal, Tutorial, Hard);
ENUM(Enum_BingoShotType, AlreadyMarked, NotYetMarked, FinalShot, Miss);
ENUM(Enum_Emoticon, Smile, Angry, Love, Cry, Fright, Praise, Max);

// Rewards, events and rankings
ENUM(Enum_SingleRewardType, None, Bronze, Silver, Gold);
ENUM(Enum_IsGiftBox, GiftBox = 1, Immediately, Max);
ENUM(Enum_Periodic_RewardType, FreeChip = 1, FreeRouletteItem);
ENUM(Enum_RouletteType, FreeRoulette = 1, PremiumRoulette, LuxuryRoulette, CashRoulette);
ENUM(Enum_EventType, SalesPromotion = 1, RewardUp, Max);
// Max also serves as the answer for a league without a ranking.
ENUM(Enum_RankingType, WinningChipsMyLeague, WinningChipsFriend, WinningChipsNational, WinningChipsGlobal, Challenge,
     ArcheryPoint, Max);
ENUM(Enum_RankingSortType, none, Chips, Time, ArcheryPoint);
// Monday is 1 and Sunday 7, unlike the C library's tm_wday, where Sunday is 0.
ENUM(Enum_Day, Monday = 1, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday, Max);
