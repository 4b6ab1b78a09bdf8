/*
 * Holds the two directions of the account's traffic in one singleton: Request, Send and Notify
 * methods go out, and private On handlers take what comes back. BindMessages ties message ids to
 * those handlers, so an answer reaches its handler through that table and not through the request
 * that caused it. The handlers write mostly into shared objects such as the local user, GlobalData
 * and the ranking and friend managers. The class itself keeps little: the time of the last ranking
 * request, the match user counts and the challenge ids.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/CommonDefines.h"
#include "core/Singleton.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/MatchRecords.h"
#include "core/messages/RankingRecords.h"
#include "core/messages/SocialRecords.h"
#include "online/session/MessageListener.h"

// A forward declaration is enough here because the struct is used only through a pointer in
// OnInAppPurchase.
struct PurchasedProductInfo;

// Sends the requests about the player's account outside a match, and applies the answers to the account model before
// any phase or panel sees them. The handlers are in AccountNetworkFrameHandlers.cpp.
class AccountNetworkFrame final : public Singleton<AccountNetworkFrame>, public IMessageListener {
 public:
  void Init();
  // Const because it only hands out member function pointers; no field of the frame is read or
  // changed while binding.
  void BindMessages(MessageBindings& bind) const override;

  // Settled by NetworkManager, which reports to the three handlers after them.
  void RequestEquipItemChange(const std::vector<int>& tableIds);
  void RequestPurchaseItem(int shopTableId, const std::string& receiptStr = {}, std::int64_t purchaseKey = 0);
  // Only raises the touch guard: the repair is NetworkManager::RequestRecoverItem.
  void RequestRecoverItem(int tableId);
  // This and the next two handlers are also bound to socket messages in BindMessages, so a change
  // to them affects both ways in.
  void OnEquipResult(const Pack_ErrCode& packet);
  void OnPurchaseItemResult(const Pack_PurchaseItems& packet);
  void OnRecoverItemResult(const Pack_ErroCodeInt32& packet);
  // Common step of OnPurchaseItemResult and OnRestorePurchaseItemResult. Both call it before they
  // look at errCode, so it must cope with packets that report an error.
  void ProcessPurchaseItem(const Pack_PurchaseItems& packet);

  // All other requests go to the socket. The account:
  void RequestChangeNickName(const std::string& nickname);
  void RequestStamina();
  void RequestAttachFacebook(const std::string& fbid, const std::string& fbToken, const std::string& fbNick);
  void RequestAttachFacebookVer2(const std::string& fbid, const std::string& fbToken, const std::string& fbNick,
                                 const std::string& fbLastName);
  void RequestAttachAppleLogin(const std::string& /*aid*/) {}
  void RequestCheckAttachedFacebookAccount(const std::string& /*fbid*/) {}
  void RequestCheckAttachedAppleAccount(const std::string& /*aid*/) {}
  void RequestNotifyExtendCheckPingTime(bool bExtend);
  void RequestUpdateUserConfig(CommonDefines::EUserConfigType type, int data);
  void RequestNotifyABTestGroupInfo(const std::map<std::string, int>& groups);
  void RequestPrivacyPolicyUpdate(std::int16_t optionValue);
  void RequestServerGroup();

  // Purchases and rewards
  void RequestRestorePurchasedItem(int shopTableId, const std::string& receiptStr, std::int64_t purchaseKey);
  void RequestRecvPeriodReward(int tableId);
  void RequestRecvGift(std::int64_t giftID);
  void RequestRoulette(Enum_RouletteType request);
  void RequestRouletteWithVideoAD(Enum_RouletteType request);
  void RequestRecieveFirstPurchaseReward();
  void RequestHotdealConditionUpdate(int id);
  void NotifyRefreshProgressiveVideoADInfo();
  void RequestRewardProgressiveVideoAD(int sequenceId);
  void RequestNotifyClickOfferwall();

  // Single play and the saga
  void SendSingleStart(Enum_SinglePlayType singleType, int id, int index);
  void SendSingleStartForFree(Enum_SinglePlayType singleType, int id, int index);
  void SendSingleEnd(bool isClear);
  void SendSagaStart();
  void SendSagaEnd();
  void SendSagaStartVer2();
  void SendSagaEndVer2(Enum_SingleRewardType eRewardType);

  // Rankings and versus play
  // False, and nothing sent, within ten seconds of the last request.
  bool RequestRankProperties();
  void RequestPeriodRankRecord(Enum_RankingType type, int period);
  void RequestMyRankRecord();
  void RequestPvPUserCount(bool force);
  // Returns a reference to the live list, which is empty until the first count answer and is
  // replaced as a whole by later ones. Copy it if the values, or iterators into it, must outlast
  // the next answer.
  const std::vector<MatchUserCountInfo>& GetUserCount() const { return m_list_matchUserCountInfo; }
  void RequestCompleteChangeFrontServer(CommonDefines::EChangeServerType type);

  // Friends
  void RequestNotifySocialFriends(const std::vector<std::string>& friendIds);
  void RequestFriendsInfoInPage(std::int16_t page);
  void RequestInviteSocialFriendReq(const std::vector<InviteSocialFriendInfo>& friends);
  void RequestShareFacebook(CommonDefines::ESocialShareType socialType, int equipmentId = 0,
                            Enum_SingleRewardType rewardType = {});
  void RequestGiftChipToSocialFriend(const std::vector<std::string>& friendIds);
  void RequestRequestChipToSocialFriend(const std::vector<std::string>& friendIds);
  void RequestRecvSocialGift(std::int64_t id);

  // The challenge ids of the current ranking preset.
  std::vector<std::string> challenge_preset;

 private:
  void OnInAppPurchase(bool result, const PurchasedProductInfo* product, const std::string& error, bool isCanceled);
  void OnInAppConsume(const std::string& productId);

  // For the answers whose content is for the panels.
  void OnGuardedAnswer();

  // This handler and the next three take no packet. They unpack the record straight from the
  // message being dispatched, so they can only run from inside that dispatch, never as plain
  // calls.
  void OnLocalPlayerData();
  void OnLocalPlayerPvPHistory();
  void OnGameItem();
  void OnSingleHistory();
  void OnRecvChangeNickName(const Pack_ErrCode& packet);
  // Needs no packet because the arrival of the answer is all that counts: it ends the pending
  // state kept in GlobalData.
  void OnResultStamina();
  void OnAccountAttachResult(const Pack_AttachResult& packet);
  void OnDisconnectedNotify(const Pack_ErrCode& packet);
  void OnPrivacyPolicyNotify(const Pack_PrivacyPolicyNotify& packet);
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet);
  void OnNotifyUserConfigInfo(const Pack_UserConfigInfo& packet);

  void OnRestorePurchaseItemResult(const Pack_PurchaseItems& packet);
  void OnNotifyPurchaseInfo(const Pack_NotifyPurchaseInfo& packet);
  void OnRewardGiftInfos(const Pack_Gift& packet);
  void OnRecvGiftResult(const Pack_RewardItems& packet);
  void OnPeriodRewardList(const Pack_PeriodRewardItem& packet);
  void OnRequestRecieveFirstPurchaseReward(const Pack_RecvFirstPurchaseRewardResult& packet);
  void OnNotifyFirstPurchaseReward(const Pack_Bool& packet);
  void OnNotifyHotdealConditions(const Pack_HotdealConditionInfo& packet);
  void OnResultHotdealConditionUpdate(const Pack_ResultUpdateHotdealCondition& packet);
  void OnNotifyVideoAdInfo(const Pack_NotifyVideoAdInfo& packet);
  // Bound to VideoAdUpdateResult, despite its name. The PeriodRewardResult message goes to
  // OnGuardedAnswer instead.
  void OnPeriodRewardResult(const Pack_VideoAdUpdateResult& packet);
  void OnNotifyProgressiveVideoADInfo(const Pack_NotifyProgressiveVideoADInfo& packet);

  void OnSingleStartResult(const Pack_ErrCode& packet);
  void OnPvpStageUserCountResult(const Pack_MatchUserCount& packet);
  void OnRankProperties(const Pack_RankProperty& packet);
  void OnRankRecords(const Pack_RankRecord& packet);
  void OnMyRecord(const Pack_MyRecord& packet);
  // Writes the same availability flag as OnRankProperties, but without touching the ranking
  // property or the challenge ids.
  void OnRankPropertyUpdateAvailableInfo(const Pack_Bool& packet);

  void OnRequestSocialFriendInfoInPage(const Pack_SocialFriendInfoInPage& packet);
  void OnNotifyRegistedFriendBattleInfo(const Pack_RegistedFriendBattleInfo& packet);
  void OnSocialFriendInfo(const Pack_SocialFriendInfo& packet);
  void OnRequestChangeFrontServer(const Pack_ChangeFrontServerInfo& packet);
  void OnUserSocialHistoryInfo(const Pack_UserSocialHistoryInfo& packet);
  void OnUserPeriodicSocialCountInfo(const Pack_UserPeriodicSocialCountInfo& packet);
  void OnUserSocialGiftInfo(const Pack_UserSocialGiftInfo& packet);
  void OnRequestInviteSocialFriendAck(const Pack_ErrCode& packet);
  // Serves the acknowledgements of both gifting and requesting chips, which carry the same packet
  // type.
  void OnSocialChipAck(const Pack_ErrCode& packet);
  void OnRecvSocialGift(const Pack_ResultRecvSocialGift& packet);

  // Optional, so that "no time stored" can be told apart from any real time without a reserved
  // date.
  std::optional<DateTime> _lastRequestProperty;
  // Written only by OnPvpStageUserCountResult among the handlers, and read from outside through
  // GetUserCount.
  std::vector<MatchUserCountInfo> m_list_matchUserCountInfo;
};
