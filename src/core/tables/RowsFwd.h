/*
 * Names the row types without their members, so that a header can take or return a RowPtr without
 * including the row headers. The row pointed to is const, so its holders share it and cannot
 * change it through the pointer. Code that reads a member needs the header that defines the
 * struct.
 */
#pragma once

#include <memory>

// Rows are shared, so one that is held stays valid when the tables are loaded again.
template <class Row>
using RowPtr = std::shared_ptr<const Row>;

// A shared_ptr may be held, copied and destroyed while its row type is incomplete, so these names
// are enough for the signatures in RowIdLists.h.
struct TableHeader_ABTest_DefaultDefine;
struct TableHeader_ABTest_GroupDefine;
struct TableHeader_AccountCreateReward;
struct TableHeader_ArmResource;
struct TableHeader_ArrowResource;
struct TableHeader_BingoStageData;
struct TableHeader_BingoStagePreset;
struct TableHeader_BowResource;
struct TableHeader_ChallengeData;
struct TableHeader_ChallengePreset;
struct TableHeader_ChallengeSagaData;
struct TableHeader_CommonConfig;
struct TableHeader_CrosshairResource;
struct TableHeader_DetailInfoAndReward;
struct TableHeader_DummyAIData;
struct TableHeader_EmoticonData;
struct TableHeader_FieldData;
struct TableHeader_FieldShapeData;
struct TableHeader_HotdealEventSchedule;
struct TableHeader_Hotdeal_New;
struct TableHeader_Hotdeal_New3;
struct TableHeader_ItemBase;
// Derives from TableHeader_ItemBase, which a forward declaration cannot show: turning its RowPtr
// into one of the base compiles only where ItemRows.h is included.
struct TableHeader_ItemDetail_Package;
struct TableHeader_ItemEffect;
struct TableHeader_ItemEffectDesc;
struct TableHeader_ModeUnlockLevel_New2;
struct TableHeader_ProgressiveVideoAds;
struct TableHeader_PvPStageDisplayData;
struct TableHeader_PvPStageInfo_New3;
struct TableHeader_RandomStageData;
struct TableHeader_RandomStagePreset;
struct TableHeader_RankingProperty;
struct TableHeader_Relationship;
struct TableHeader_Reward;
struct TableHeader_RewardCenterKey;
struct TableHeader_RewardCenter_New;
struct TableHeader_Reward_NotCurrency;
struct TableHeader_RouletteArray_New;
struct TableHeader_RoulettePannel;
struct TableHeader_Roulette_New;
struct TableHeader_RoundFactorGroup;
struct TableHeader_SNSShareData;
struct TableHeader_SettingLocalPush;
struct TableHeader_StoreCategory_New;
struct TableHeader_Store_New4;
struct TableHeader_TargetData;
struct TableHeader_TargetEffectData;
struct TableHeader_TargetGroup;
struct TableHeader_TargetScoreAreaGroup;
struct TableHeader_TargetShapeData;
struct TableHeader_UserLevel;
