// What the game server's messages about the account do to the account model.
#include <algorithm>

#include "base/Preferences.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/PlayHistory.h"
#include "core/account/Player.h"
#include "core/account/SingleHistory.h"
#include "core/account/UserManager.h"
#include "core/messages/Packable.h"
#include "core/tables/StageRows.h"
#include "core/tables/TableManager.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "engine/widgets/Localization.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/account/AccountScreens.h"
#include "online/session/Authenticator.h"
#include "online/session/MessageBindings.h"
#include "online/session/PlayerKey.h"
#include "online/session/SessionManager.h"
#include "online/session/UnnumberedRecord.h"
#include "play/match/InGameManager.h"
#include "play/phases/BasePhase.h"
#include "services/ads/InterstitialAdManager.h"
#include "services/ads/VideoAdManager.h"
#include "shell/sound/HapticManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/friends/FriendVsManager.h"
#include "social/ranking/RankingManager.h"

namespace {

// Dereferences the result without a test, so a local user must exist before any handler that calls
// this runs. The reference is to the shared user, so changes made through it are seen everywhere.
UserData& LocalUser() { return *UserManager::Instance().LocalUser(); }

// Ends the PACKET touch guard. Handlers that use it call it before they test the error code,
// because an early return on a refused request would otherwise leave the guard up.
void LowerGuard() { PopupUI::Instance().StopTouchDefence(PopupUI::PACKET); }

// False, with the code logged, for an error.
bool Check(ErrCode code, std::string_view prefix = {}) {
  // With the prefix "OnEquipResult : " the log shows that text followed by the code; with the
  // default prefix it shows the code alone. The result may be ignored when only the logging is
  // wanted, as OnRecoverItemResult does.
  if (code != ErrCode::ErrorNone) Debug::LogError(Format("{0}{1}", prefix, code));
  return code == ErrCode::ErrorNone;
}

}  // namespace

// A message id without a row here gets no handler from this frame, so a new answer needs both a
// handler and a line below. The member pointers can name private handlers because they are formed
// inside the class.
void AccountNetworkFrame::BindMessages(MessageBindings& bind) const {
  using namespace GS2CProtocol;
  using Frame = AccountNetworkFrame;
  // The handler parameter is auto because the member pointers differ in type: some take no packet,
  // the others each take their own Pack type. Binding everything with First in this one place
  // keeps a new row from landing in a later sequence by mistake.
  const auto on = [&bind](RmiID command, auto handler) { bind.On(command, eMethodSequence::First, handler); };

  on(PlayerData, &Frame::OnLocalPlayerData);
  on(PvPHistoryData, &Frame::OnLocalPlayerPvPHistory);
  on(GameItemData, &Frame::OnGameItem);
  on(SingleHistoryData, &Frame::OnSingleHistory);
  on(ChangeNickNameResult, &Frame::OnRecvChangeNickName);
  on(ResultStamina, &Frame::OnResultStamina);
  on(AccountAttachResult, &Frame::OnAccountAttachResult);
  on(DisconnectedNotify, &Frame::OnDisconnectedNotify);
  on(PrivacyPolicyNotify, &Frame::OnPrivacyPolicyNotify);
  on(PrivacyPolicyUpdateResult, &Frame::OnPrivacyPolicyUpdateResult);
  on(NotifyUserConfigInfo, &Frame::OnNotifyUserConfigInfo);
  on(ServerGroupResult, &Frame::OnGuardedAnswer);

  on(PurchaseItemResult, &Frame::OnPurchaseItemResult);
  on(RecoverItemResult, &Frame::OnRecoverItemResult);
  on(EquipItemResult, &Frame::OnEquipResult);
  on(RestorePurchaseItemResult, &Frame::OnRestorePurchaseItemResult);
  on(NotifyPurchaseInfo, &Frame::OnNotifyPurchaseInfo);
  on(GiftInfos, &Frame::OnRewardGiftInfos);
  on(RecvGiftResult, &Frame::OnRecvGiftResult);
  on(PeriodRewardItemList, &Frame::OnPeriodRewardList);
  // Only the guard is lowered for this message. The reward ticks change through
  // PeriodRewardItemList, NotifyVideoAdInfo and VideoAdUpdateResult.
  on(PeriodRewardResult, &Frame::OnGuardedAnswer);
  on(RecvFirstPurchaseRewardResult, &Frame::OnRequestRecieveFirstPurchaseReward);
  on(NotifyFirstPurchaseReward, &Frame::OnNotifyFirstPurchaseReward);
  on(NotifyHotdealConditions, &Frame::OnNotifyHotdealConditions);
  on(ResultHotdealConditionUpdate, &Frame::OnResultHotdealConditionUpdate);
  on(NotifyVideoAdInfo, &Frame::OnNotifyVideoAdInfo);
  on(VideoAdUpdateResult, &Frame::OnPeriodRewardResult);
  on(NotifyProgressiveVideoADInfo, &Frame::OnNotifyProgressiveVideoADInfo);
  on(RewardProgressiveVideoADAck, &Frame::OnGuardedAnswer);

  on(SingleStartResult, &Frame::OnSingleStartResult);
  on(PvPStageUserCountResult, &Frame::OnPvpStageUserCountResult);
  on(RankPropertiesResult, &Frame::OnRankProperties);
  on(PeriodRankInfosResult, &Frame::OnRankRecords);
  on(MyRankItemResult, &Frame::OnMyRecord);
  on(PropertyUpdateAvailableInfo, &Frame::OnRankPropertyUpdateAvailableInfo);

  on(SocialFriendInfoInPageAck, &Frame::OnRequestSocialFriendInfoInPage);
  on(NotifyRegistedFriendBattleInfo, &Frame::OnNotifyRegistedFriendBattleInfo);
  on(NotifySocialFriendInfo, &Frame::OnSocialFriendInfo);
  on(NotifyRequestChangeFrontServer, &Frame::OnRequestChangeFrontServer);
  on(NotifyUserSocialHistoryInfo, &Frame::OnUserSocialHistoryInfo);
  on(NotifyUserPeriodicSocialCountInfo, &Frame::OnUserPeriodicSocialCountInfo);
  on(NotifyUserSocialGiftInfo, &Frame::OnUserSocialGiftInfo);
  on(InviteSocialFriendAck, &Frame::OnRequestInviteSocialFriendAck);
  on(GiftChipToSocialFriendAck, &Frame::OnSocialChipAck);
  on(RequestChipToSocialFriendAck, &Frame::OnSocialChipAck);
  on(RecvSocialGiftAck, &Frame::OnRecvSocialGift);
}

// Reads nothing from the message, so it fits answers of any packet type, and it lowers the guard
// whether the server accepted the request or not.
void AccountNetworkFrame::OnGuardedAnswer() { LowerGuard(); }

void AccountNetworkFrame::OnLocalPlayerData() {
  Player& player = *UserManager::LocalPlayer();
  // Unpacks into the existing player object instead of replacing it, so code that already holds
  // the pointer sees the new values. The log comes afterwards because SessionID and TeamIndex are
  // filled by this call.
  Packable::SetMessage(player, Listener().InvokeMessage);
  Debug::LogWarning(Format("PlayerData SessionID:{0} Index:{1}", player.SessionID, player.TeamIndex));
}

void AccountNetworkFrame::OnLocalPlayerPvPHistory() {
  // The record comes from the user's own Histories list and is filled in place, so nothing has to
  // be copied back afterwards.
  Packable::SetMessage(*UnnumberedRecord(LocalUser().Histories), Listener().InvokeMessage);
}

void AccountNetworkFrame::OnGameItem() {
  // Held as a shared_ptr by value because the sort below moves the list's elements. A reference or
  // index into the list could point at a different item by the time the message is unpacked.
  const std::shared_ptr<GameItem> item = UnnumberedRecord(LocalUser().Items);
  // The sort is stable, so items with the same TableID keep their order relative to one another.
  std::ranges::stable_sort(LocalUser().Items, {}, &GameItem::TableID);
  Packable::SetMessage(*item, Listener().InvokeMessage);
}

void AccountNetworkFrame::OnSingleHistory() {
  Packable::SetMessage(*UnnumberedRecord(LocalUser().SingleHistories), Listener().InvokeMessage);
}

// Changes nothing in the model: the outcome is only logged, at warning level for success as well
// as for failure.
void AccountNetworkFrame::OnRecvChangeNickName(const Pack_ErrCode& packet) {
  LowerGuard();
  Debug::LogWarning(packet.errCode == ErrCode::ErrorNone ? "success" : Format("errorMessage : {0}", packet.errCode));
}

// The flag falls on any answer, whatever it contains, since the content is not looked at here.
void AccountNetworkFrame::OnResultStamina() { GlobalData::Instance().request_stamina = false; }

void AccountNetworkFrame::OnAccountAttachResult(const Pack_AttachResult& packet) {
  // A failed attach leaves the stored id, key and platform as they were, and the application keeps
  // running.
  if (packet.code != ErrCode::ErrorNone) return;
  // The id and key belong together: the key identifies the account whose id is saved here. All
  // four values are written before ResetApplication, so that the restart begins with the attached
  // account and not with a mixture of old and new.
  LocalData::SaveInt64(LocalData::DataType::PlayerID, packet.id);
  PlayerKey::Save(packet.guidKey);
  Preferences::SetString("platform", "facebook");
  Preferences::SetString("already_login", "true");
  BasePhase::ResetApplication();
}

void AccountNetworkFrame::OnDisconnectedNotify(const Pack_ErrCode& packet) {
  // Only a login of the same account elsewhere is handled. Any other code in this notice is
  // ignored here, without a log entry or a popup.
  if (packet.errCode != ErrCode::Duplicated_Auth) return;
  Debug::LogWarning("Disconnected");
  // The session is cleared and the pings are stopped before the popup opens, so the old connection
  // is no longer being kept up while the player reads the message.
  SessionManager::Instance().Clear();
  Authenticator::Instance().DisconnectNotify();
  Authenticator::Instance().StopPing();
  BasePhase::PopupQuit(CommonDefines::MessageType::OK, Localization::Get("Noti_LoginoverlappedTitle"),
                       Localization::Get("Noti_LoginOverlapped"));
}

void AccountNetworkFrame::OnPrivacyPolicyNotify(const Pack_PrivacyPolicyNotify& packet) {
  // Stored first, because the ad calls that follow are given no argument and the player's choice
  // has to be in GlobalData by the time they run.
  GlobalData::Instance().privacy_policy = packet.optionValue;
  VideoAdManager::Init();
  // The interstitial manager may be absent, in which case its setup is skipped and the video ads
  // are still set up.
  if (InterstitialAdManager* interstitials = InterstitialAdManager::Instance()) interstitials->Init();
  VideoAdManager::SetGDPR();
}

void AccountNetworkFrame::OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet) {
  LowerGuard();
  // A refused update keeps the earlier choice. On success only SetGDPR is repeated, as the ad
  // managers get their Init from OnPrivacyPolicyNotify.
  if (packet.code != ErrCode::ErrorNone) return;
  GlobalData::Instance().privacy_policy = packet.updateOptionValue;
  VideoAdManager::SetGDPR();
}

void AccountNetworkFrame::OnNotifyUserConfigInfo(const Pack_UserConfigInfo& packet) {
  using enum CommonDefines::EUserConfigType;
  // Options other than the two tested below are passed over, so the server can send further ones
  // without harm to these settings. A setting missing from the packet keeps its saved value.
  for (const auto& [option, value] : packet.DicUserConfigInfo) {
    if (option == EnableNotifyMyOnlineState) {
      // Only 1 counts as on: a value of 1 saves true, while 0 or 2 saves false.
      LocalData::SaveBool(LocalData::DataType::ShowMyOnline, value == 1);
    } else if (option == EnableNotifySocialFriendOnlineState) {
      LocalData::SaveBool(LocalData::DataType::NotiFriendOnline, value == 1);
    }
  }
}

void AccountNetworkFrame::OnPurchaseItemResult(const Pack_PurchaseItems& packet) {
  Debug::LogWarning("Loading OFF OnPurchaseItemResult");
  // Runs for failed purchases too, ahead of the error test. The error vibration is played only for
  // this message; a failed restore is just logged.
  ProcessPurchaseItem(packet);
  if (!Check(packet.errCode, "OnPurchaseItemResult")) {
    HapticManager::Instance().Play(HapticManager::Type::Notification_error);
  }
}

void AccountNetworkFrame::OnRecoverItemResult(const Pack_ErroCodeInt32& packet) {
  Debug::LogWarning("Loading OFF OnRecoverItemResult");
  LowerGuard();
  Check(packet.errCode, "OnRecoverItemResult : ");
  // Outside a match the pointer is null and nothing is refreshed. The refresh does not depend on
  // the error code, which is only logged above.
  if (InGameManager* match = InGameManager::Instance_noneCreate()) match->UpdateEquipment(true);
}

void AccountNetworkFrame::OnEquipResult(const Pack_ErrCode& packet) {
  Debug::LogWarning("Loading OFF OnEquipResult");
  LowerGuard();
  // The equipped list is rebuilt from the items the user owns, and only when the server agreed.
  // After a refusal the player keeps the list from before the request.
  if (Check(packet.errCode, "OnEquipResult : ")) UserManager::LocalPlayer()->MakeEquipGameList(LocalUser().Items);
}

void AccountNetworkFrame::OnRestorePurchaseItemResult(const Pack_PurchaseItems& packet) {
  ProcessPurchaseItem(packet);
  Check(packet.errCode, "OnRestorePurchaseItemResult");
}

void AccountNetworkFrame::OnNotifyPurchaseInfo(const Pack_NotifyPurchaseInfo& packet) {
  UserManager::Instance().UpdatePurchaseInfo(packet);
}

void AccountNetworkFrame::OnRewardGiftInfos(const Pack_Gift& packet) {
  // A reference to the shared list, so the push_back below changes GlobalData directly.
  std::vector<GiftInfo>& held = GlobalData::Instance().GiftData().list;
  for (const GiftInfo& gift : packet.list) {
    // Gifts are matched by id, and one already held is neither replaced nor refreshed. With ids 4
    // and 7 held, a packet with 7 and 9 leaves 4, 7, 9. Since the search covers gifts just added,
    // an id repeated within one packet is also stored once.
    if (std::ranges::find(held, gift.id, &GiftInfo::id) == held.end()) held.push_back(gift);
  }
  Debug::LogWarning(Format("OnRewardGiftInfos : {0}", held.size()));
}

void AccountNetworkFrame::OnRecvGiftResult(const Pack_RewardItems& packet) {
  LowerGuard();
  GlobalData::Instance().RemoveGift(packet.rewardID);  // on an error too: that is how expired gifts go
  Check(packet.errCode, "OnRecvGiftResult : ");
}

void AccountNetworkFrame::OnPeriodRewardList(const Pack_PeriodRewardItem& packet) {
  PeriodRewardManager::Instance().UpdateRewardTicks(packet);
}

void AccountNetworkFrame::OnRequestRecieveFirstPurchaseReward(const Pack_RecvFirstPurchaseRewardResult& packet) {
  LowerGuard();
  // A refused claim leaves the flag set, so the reward still counts as available.
  // NotifyFirstPurchaseReward can set it either way later.
  if (Check(packet.errCode, "OnRequestRecieveFirstPurchaseReward : ")) {
    GlobalData::Instance().HaveFristPurchaseReward = false;
  }
}

void AccountNetworkFrame::OnNotifyFirstPurchaseReward(const Pack_Bool& packet) {
  GlobalData::Instance().HaveFristPurchaseReward = packet.flag;
}

void AccountNetworkFrame::OnNotifyHotdealConditions(const Pack_HotdealConditionInfo& packet) {
  // Passes a whole list, while the answer to a single update below passes one schedule to the call
  // of the same name.
  UserManager::Instance().UpdateHotdealSchedule(packet.hotdealSceduleList);
}

void AccountNetworkFrame::OnResultHotdealConditionUpdate(const Pack_ResultUpdateHotdealCondition& packet) {
  UserManager::Instance().UpdateHotdealSchedule(packet.hotdealScedule);
}

void AccountNetworkFrame::OnNotifyVideoAdInfo(const Pack_NotifyVideoAdInfo& packet) {
  // Goes through the same per-ad update as the single answer in OnPeriodRewardResult, so a change
  // to UpdateRewardTick affects both. An empty list changes nothing.
  for (const VideoAd& ad : packet.videoAdInfoList) PeriodRewardManager::Instance().UpdateRewardTick(ad);
}

void AccountNetworkFrame::OnPeriodRewardResult(const Pack_VideoAdUpdateResult& packet) {
  LowerGuard();
  PeriodRewardManager::Instance().UpdateRewardTick(packet.videoAd);
}

void AccountNetworkFrame::OnNotifyProgressiveVideoADInfo(const Pack_NotifyProgressiveVideoADInfo& packet) {
  Debug::LogWarning("OnNotifyProgressiveVideoADInfo");
  GlobalData::Instance().SetProgressiveVideoADInfo(packet);
}

void AccountNetworkFrame::OnSingleStartResult(const Pack_ErrCode& packet) {
  // The code means the ranking period moved on, so the properties held here are out of date and
  // are fetched again. The returned bool is ignored: within ten seconds of the last request
  // nothing is sent, and the properties stay as they are until another request.
  if (packet.errCode == ErrCode::RankProperty_period_Changed) RequestRankProperties();
}

void AccountNetworkFrame::OnPvpStageUserCountResult(const Pack_MatchUserCount& packet) {
  // Replaces the list instead of adding to it, so stages missing from the new answer disappear.
  m_list_matchUserCountInfo = packet.lists;
}

void AccountNetworkFrame::OnRankProperties(const Pack_RankProperty& packet) {
  // A changed period is let through like a success, because the new property in the packet must
  // still be applied. Any other error leaves the property, the challenge ids and the availability
  // flag untouched.
  if (packet.errCode != ErrCode::ErrorNone && packet.errCode != ErrCode::RankProperty_period_Changed) return;
  RankingManager::Instance().SetRankProperty(packet.nowProperty);
  // When the table has no row for presetID, the previous challenge ids stay, while the property
  // above and the flag below are still updated.
  if (const auto preset = TableManager::GetData<TableHeader_ChallengePreset>(packet.presetID)) {
    // The ids stay text: a ChallengeIds value of "3,8,12" gives the three strings "3", "8" and
    // "12".
    challenge_preset = Text::Split(preset->ChallengeIds, ',');
  }
  GlobalData::Instance().IsAvailableRankInThisVersion = packet.isAvailableInThisVersion;
}

void AccountNetworkFrame::OnRankRecords(const Pack_RankRecord& packet) {
  if (packet.code != ErrCode::ErrorNone) return;
  RankingManager::Instance().SetRankData(packet.rankType, packet.list);
  // Looks for the player's own row by comparing the user's ID with SessionID. A player ranked
  // outside the returned list is not found, and then SetMyItem is not called; the row can still
  // come through OnMyRecord.
  const auto own = std::ranges::find(packet.list, LocalUser().ID(), &RankUserItem::SessionID);
  if (own != packet.list.end()) RankingManager::Instance().SetMyItem(*own);
}

void AccountNetworkFrame::OnMyRecord(const Pack_MyRecord& packet) { RankingManager::Instance().SetMyItem(packet.list); }

void AccountNetworkFrame::OnRankPropertyUpdateAvailableInfo(const Pack_Bool& packet) {
  GlobalData::Instance().IsAvailableRankInThisVersion = packet.flag;
}

void AccountNetworkFrame::OnRequestSocialFriendInfoInPage(const Pack_SocialFriendInfoInPage& packet) {
  if (packet.eErrCode != ErrCode::ErrorNone) return;
  Debug::Log(Format("packet.i16PageNum = {0}", packet.i16PageNum));
  for (const SocialFriendInfo& info : packet.listSocialFriendInfo) {
    Debug::Log(Format("infopage = {0}{1}", info.strFBUserID, info.strNickName));
    // The page number is handed on with the friend, while OnSocialFriendInfo passes 0 for friends
    // that come from a notice instead of a page request.
    FriendVsManager::Instance().UpdateRavelinFriendList(info, packet.i16PageNum);
  }
}

void AccountNetworkFrame::OnNotifyRegistedFriendBattleInfo(const Pack_RegistedFriendBattleInfo& packet) {
  FriendVsManager::Instance().UpdateInfos(packet.listRegistedFriendBattleInfo);
}

void AccountNetworkFrame::OnSocialFriendInfo(const Pack_SocialFriendInfo& packet) {
  FriendVsManager& friends = FriendVsManager::Instance();
  for (const SocialFriendInfo& info : packet.listSocialFriendInfo) {
    // A login event needs both the notify mark and a front session above zero. A friend marked for
    // notice but with session 0 raises no event, though the friend list is still updated on the
    // next line.
    if (info.bIsNotify && info.i64FrontSessionID > 0) friends.AddLoginEvent(info.strFBUserID, true);
    friends.UpdateRavelinFriendList(info, 0);
  }
  // Done once after the loop, so the online count is worked out from the whole packet and not
  // refreshed again for each friend.
  friends.SyncAllFriendData();
  AccountScreens::UpdateOnlineCount();
}

void AccountNetworkFrame::OnRequestChangeFrontServer(const Pack_ChangeFrontServerInfo& packet) {
  // Only records the target server; the switch itself is not started in this handler.
  FriendVsManager::Instance().SetTargetServerInfo(packet);
}

void AccountNetworkFrame::OnUserSocialHistoryInfo(const Pack_UserSocialHistoryInfo& packet) {
  GlobalData::Instance().AddSocialHistory(packet.listUserSocialHistoryInfo);
}

void AccountNetworkFrame::OnUserPeriodicSocialCountInfo(const Pack_UserPeriodicSocialCountInfo& packet) {
  GlobalData::Instance().AddSocialCount(packet.listUserPeriodicSocialCountInfo);
}

void AccountNetworkFrame::OnUserSocialGiftInfo(const Pack_UserSocialGiftInfo& packet) {
  GlobalData::Instance().AddSocialGiftInfo(packet.listUserSocialGiftInfo);
}

// Only logs a refusal. No guard is lowered here, in contrast to the chip acknowledgements below.
void AccountNetworkFrame::OnRequestInviteSocialFriendAck(const Pack_ErrCode& packet) { Check(packet.errCode); }

void AccountNetworkFrame::OnSocialChipAck(const Pack_ErrCode& packet) {
  LowerGuard();
  Check(packet.errCode);
}

void AccountNetworkFrame::OnRecvSocialGift(const Pack_ResultRecvSocialGift& packet) {
  LowerGuard();
  // Removed before the error test, so a gift the server refuses also leaves the local list and
  // cannot be asked for again from there.
  GlobalData::Instance().RemoveSocialGift(packet.i64GiftID);
  if (Check(packet.eErrCode)) return;
  // The error code's own name serves as the localization key. A code without a text yields an
  // empty string, and then no popup is shown, so only the log entry from Check remains.
  if (const std::string text = Localization::Get(ToText(packet.eErrCode)); !text.empty()) {
    PanelPopupMessage::ShowOk({}, text);
  }
}
