/*
 * Gathers the table row types into one compile-time list and lets code run once for each of them.
 * A new table needs its header included here, its type in AllRows and its entry in TableType, all
 * at the matching position. ForEachRowType then reaches it without further changes.
 */
#pragma once

#include <tuple>

#include "core/tables/ConfigRows.h"
#include "core/tables/FieldRows.h"
#include "core/tables/ItemRows.h"
#include "core/tables/RewardRows.h"
#include "core/tables/SocialRows.h"
#include "core/tables/StageRows.h"
#include "core/tables/StoreRows.h"

// Every row type, in the order of TableType.
using AllRows = std::tuple<
    TableHeader_Relationship, TableHeader_PvPStageInfo_New3, TableHeader_PvPStageDisplayData, TableHeader_FieldData,
    TableHeader_FieldShapeData, TableHeader_RoundFactorGroup, TableHeader_TargetGroup, TableHeader_TargetData,
    TableHeader_TargetShapeData, TableHeader_TargetEffectData, TableHeader_TargetScoreAreaGroup, TableHeader_ItemBase,
    TableHeader_BowResource, TableHeader_ArrowResource, TableHeader_CrosshairResource, TableHeader_ArmResource,
    TableHeader_UserLevel, TableHeader_AccountCreateReward, TableHeader_ItemDetail_Package, TableHeader_ItemEffect,
    TableHeader_ItemEffectDesc, TableHeader_Store_New4, TableHeader_StoreCategory_New, TableHeader_EmoticonData,
    TableHeader_ChallengePreset, TableHeader_ChallengeData, TableHeader_ChallengeSagaData, TableHeader_Reward,
    TableHeader_RewardCenter_New, TableHeader_RewardCenterKey, TableHeader_RankingProperty,
    TableHeader_DetailInfoAndReward, TableHeader_CommonConfig, TableHeader_SettingLocalPush, TableHeader_Roulette_New,
    TableHeader_RoulettePannel, TableHeader_RouletteArray_New, TableHeader_Hotdeal_New,
    TableHeader_ModeUnlockLevel_New2, TableHeader_DummyAIData, TableHeader_SNSShareData, TableHeader_ABTest_GroupDefine,
    TableHeader_ABTest_DefaultDefine, TableHeader_Hotdeal_New3, TableHeader_HotdealEventSchedule,
    TableHeader_RandomStageData, TableHeader_RandomStagePreset, TableHeader_Reward_NotCurrency,
    TableHeader_BingoStageData, TableHeader_BingoStagePreset, TableHeader_ProgressiveVideoAds>;
// This compares only the number of types. Two rows in swapped places still compile, so the order
// has to be checked by hand against TableType.
static_assert(std::tuple_size_v<AllRows> == static_cast<size_t>(TableType::Max));

// Calls a lambda of the form []<class Row>() { ... } for every row type.
template <class Visitor>
void ForEachRowType(Visitor&& visit) {
  // The null pointer carries the tuple type so that Rows can be deduced, and it is never
  // dereferenced. No row is created. The comma fold calls the visitor from left to right, from
  // TableHeader_Relationship to TableHeader_ProgressiveVideoAds. Row appears in no parameter, so
  // it has to be passed explicitly through template operator().
  [&]<class... Rows>(std::tuple<Rows...>*) {
    (visit.template operator()<Rows>(), ...);
  }(static_cast<AllRows*>(nullptr));
}
