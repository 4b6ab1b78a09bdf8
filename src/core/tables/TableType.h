#pragma once

#include "base/Enum.h"

// The data tables in loading order. A member's name is also that of its file in data/tables and of its pack entry.
ENUM(TableType, Relationship, PvPStageInfo_New3, PvPStageDisplayData, FieldData, FieldShapeData, RoundFactorGroup,
     TargetGroup, TargetData, TargetShapeData, TargetEffectData, TargetScoreAreaGroup, ItemBase, BowResource,
     ArrowResource, CrosshairResource, ArmResource, UserLevel, AccountCreateReward, ItemDetail_Package, ItemEffect,
     ItemEffectDesc, Store_New4, StoreCategory_New, EmoticonData, ChallengePreset, ChallengeData, ChallengeSagaData,
     Reward, RewardCenter_New, RewardCenterKey, RankingProperty, DetailInfoAndReward, CommonConfig, SettingLocalPush,
     Roulette_New, RoulettePannel, RouletteArray_New, Hotdeal_New, ModeUnlockLevel_New2, DummyAIData, SNSShareData,
     ABTest_GroupDefine, ABTest_DefaultDefine, Hotdeal_New3, HotdealEventSchedule, RandomStageData, RandomStagePreset,
     Reward_NotCurrency, BingoStageData, BingoStagePreset, ProgressiveVideoAds, Max);
