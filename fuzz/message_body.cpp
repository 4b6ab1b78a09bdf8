// The body of a socket message, read into each record that the server or the rival's client sends.
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "FuzzInput.h"
#include "core/account/GameItem.h"
#include "core/account/PlayHistory.h"
#include "core/account/Player.h"
#include "core/account/SingleHistory.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/HitInfo.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/MatchRecords.h"
#include "core/messages/Packable.h"
#include "core/messages/RankingRecords.h"
#include "core/messages/SocialRecords.h"

namespace {

using Records = std::tuple<
    Pack_String, Pack_String2, Pack_String3, Pack_ErrCode, Pack_ErrCodeAndInt64, Pack_ErroCodeInt32, Pack_Int16,
    Pack_Int32, Pack_Int64, Pack_Byte, Pack_Bool, Pack_ListInt32, Pack_ListInt64, Pack_ListString, UpdateOrAddNotify,
    PaybackInfo, Pack_PurchaseItems, Pack_RecvFirstPurchaseRewardResult, Pack_RewardItems, RewardEventInfo,
    Pack_RewardEvent, Pack_ItemUpdate, Pack_UseItem, Pack_Purchase, Pack_NotifyPurchaseInfo, Pack_PeriodRewardItem,
    Pack_PeriodResult, Pack_RequestRoulette, Pack_ResultRoulette, Pack_RequestInitializeFreeRouletteVideoAd,
    HotdealScedule, Pack_HotdealConditionInfo, Pack_RequestUpdateHotdealCondition, Pack_ResultUpdateHotdealCondition,
    VideoAd, Pack_NotifyVideoAdInfo, Pack_VideoAdUpdateResult, Pack_NotifyProgressiveVideoADInfo,
    Pack_RewardProgressiveVideoAD, Pack_RewardProgressiveVideoADResult, GiftInfo, Pack_Gift, Pack_GiftInfoByUser,
    Pack_CheckVersion, Pack_VersionResult, Pack_Authorization, Pack_Authorization_Result, Pack_FrontServerRegist,
    Pack_FrontServerRegistResult, Pack_ChangeFrontServerInfo, Pack_CompleteChangeServer, Pack_AttachResult,
    Pack_AttachAndVerifyFacebook, Pack_AttachAndVerifyFacebookVer2, Pack_PrivacyPolicyNotify,
    Pack_PrivacyPolicyUpdateRequest, Pack_PrivacyPolicyUpdateResult, Pack_UpdateUserConfigInfo, Pack_UserConfigInfo,
    Pack_ABTestGroupInfo, Pack_MatchRequest, Pack_MatchInfo, Pack_MatchStart, Pack_MatchRandomStageField, Pack_MatchEnd,
    Pack_TimeOutPenalty, MatchUserCountInfo, Pack_MatchUserCount, HitSync, Pack_HitRequest, Pack_HitSync,
    Pack_SingleHitRequest, Pack_NotifyBingoBlockInfo, Pack_NotifyOpponentBingoBlockInfo, Pack_SelectBingoBlockRequest,
    Pack_SingleStart, Pack_SingleEndResult, Pack_SingleResult, Pack_SAGAStartVer2, Pack_SAGAEndVer2, Pack_RankInfo,
    RankProperty, Pack_RankProperty, Pack_RankRecord, Pack_MyRecord, RankRecord, Pack_TopRankRecord, Pack_MyRankRecord,
    RankingPropertyInfo, RankingPropertyGroupInfo, Pack_RankingPropertyGroup, SocialFriendInfo, Pack_SocialFriendInfo,
    Pack_SocialFriendInfoInPage, InviteSocialFriendInfo, Pack_InviteSocialFriendInfo, UserSocialHistoryInfo,
    Pack_UserSocialHistoryInfo, UserPeriodicSocialCountInfo, Pack_UserPeriodicSocialCountInfo, UserSocialGiftInfo,
    Pack_UserSocialGiftInfo, Pack_ResultRecvSocialGift, Pack_SocialShareInfo, Pack_RequestFriendBattle,
    Pack_AcceptFriendBattleInfo, Pack_FinalAcceptFriendBattleInfo, Pack_StartFriendBattleInfo,
    Pack_RefuseFriendBattleInfo, Pack_AcceptedFriendBattleInfo, Pack_FinalAcceptedFriendBattle,
    RegistedFriendBattleInfo, Pack_RequestedFriendBattleInfo, Pack_RegistedFriendBattleInfo, Pack_FriendBattleHistory,
    HitInfo, Player, GameItem, PlayHistory, SingleHistory>;

// What was read is written again, and that reads back whole into a record that writes the very same bytes: a record
// that a client relays arrives as it was sent.
template <class T>
void ReadInto(Message& message) {
  T record;
  try {
    Packable::SetMessage(record, message);
  } catch (const MessageError&) {
    return;
  }
  Message written = Packable::GetMessage(record);
  T again;
  Packable::SetMessage(again, written);
  if (written.Remaining() != 0) __builtin_trap();
  if (Packable::GetMessage(again).Bytes() != written.Bytes()) __builtin_trap();
}

template <size_t... Index>
void ReadAs(size_t which, Message& message, std::index_sequence<Index...>) {
  ((which == Index ? ReadInto<std::tuple_element_t<Index, Records>>(message) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const size_t which = input.Pick(std::tuple_size_v<Records>);
  const std::string_view body = input.Rest();
  Message message(std::vector<uint8_t>(body.begin(), body.end()));
  ReadAs(which, message, std::make_index_sequence<std::tuple_size_v<Records>>());
  return 0;
}
