// AccountNetworkFrame's requests, and the last steps of a purchase.
#include "online/account/AccountNetworkFrame.h"

#include "base/Clock.h"
#include "core/ConfigValues.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/Prices.h"
#include "core/account/UserManager.h"
#include "core/ports/SagaServerPort.h"
#include "core/tables/ItemRows.h"
#include "core/tables/StoreRows.h"
#include "core/tables/TableManager.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "economy/store/InAppManager.h"
#include "engine/widgets/Localization.h"
#include "online/account/AccountScreens.h"
#include "online/account/NetworkManager.h"
#include "online/session/SessionManager.h"
#include "shell/sound/HapticManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/boxes/PanelPopupMessage.h"

namespace {

namespace To = C2GSProtocol;

// Hours, minutes, seconds: the ten-second gap that RequestRankProperties keeps between two
// requests.
constexpr TimeSpan _defaultRequestPropertyTerm(0, 0, 10);

// Takes any number of packets, so a request without a body sends its command alone.
void Send(RmiID command, const auto&... packet) { SessionManager::Instance().SendMessage(command, packet...); }

// The PACKET guard is separate from the INAPP one: a store purchase can have both up, and each
// must be lowered by its own name.
void RaiseGuard() { PopupUI::Instance().PlayTouchDefence(PopupUI::PACKET); }

// Only an answer lowers the guard, so without a connection it is not raised.
void SendGuarded(RmiID command, const auto&... packet) {
  Send(command, packet...);
  if (SessionManager::Instance().IsConnected()) RaiseGuard();
}

// Used ahead of the NetworkManager requests. Unlike SendGuarded it raises the guard without asking
// whether there is a connection.
void BeginSettlement(std::string_view request) {
  Debug::LogWarning(Format("Loading ON {0}", request));
  RaiseGuard();
}

void SendStart(RmiID command, Enum_SinglePlayType type, int id, int index) {
  // The level before play is the mark that VersusLevelUp::ShowIfRisen compares with. A local
  // player must exist by now, as the pointer is not tested.
  GlobalData::Instance().pre_level = UserManager::LocalPlayer()->Level;
  Send(command, Pack_SingleStart{id, index, static_cast<int>(type)});
}

bool IsStorePurchaseInProgress(const TableHeader_Store_New4& product) {
  // The test for an empty ID matters: a row without one would otherwise match an empty
  // ActivatedProductID and pass for a store purchase.
  return !product.ProductID.empty() && product.ProductID == InAppManager::Instance().ActivatedProductID;
}

void WearBought(int tableId) {
  const auto item = TableManager::GetData<TableHeader_ItemBase>(tableId);
  // Relies on the enum's order: the types from Bow to Arm, both included, are put on at once.
  // Other items and unknown IDs are passed over.
  if (item && item->EquipType >= Enum_EquipType::Bow && item->EquipType <= Enum_EquipType::Arm) {
    UserManager::LocalPlayer()->ChangeEquipItem(*item);
  }
}

// Beyond the maximum too: they were paid for.
void AddBoughtHearts(int count) {
  std::optional<JSONSaga> saga = GlobalData::Instance().GetSagaDataInLocal();
  // Without local saga data there is no heart count to add to, so nothing is saved or sent.
  if (!saga) return;

  saga->stamina += count;
  const std::optional<int> maximum = ConfigValues::FindInt("ChallengeSaga_Stamina_Max");
  // At or above the maximum there is no refill to wait for. With a maximum of 5, 4 hearts plus 3
  // make 7 and the recovery time becomes 0; 1 plus 3 make 4 and it is kept. Without a configured
  // maximum it is kept too.
  if (maximum && saga->stamina >= *maximum) saga->recovertime = 0;
  // Stamped before the save and the request, so the local copy and the server get the same time.
  saga->time = Clock::UtcNow().Ticks();
  GlobalData::Instance().SaveSagaDataInLocal(*saga);
  PerRun<SagaServerPort>().RequestUpdateSaga(UserManager::LocalPlayer()->SessionID, *saga);
  AccountScreens::UpdateProfile();  // the bar behind the popup that sold them
}

}  // namespace

void AccountNetworkFrame::Init() {
  // Makes repeated calls harmless: subscribing twice to the store's events would settle each
  // purchase twice.
  if (Listener().IsInitialized()) return;
  Listener().Initialize(*this);
  InAppManager::OnPurchaseCompleteEvent() += {this, &AccountNetworkFrame::OnInAppPurchase};
  InAppManager::OnConsumeCompleteEvent() += {this, &AccountNetworkFrame::OnInAppConsume};
}

void AccountNetworkFrame::RequestEquipItemChange(const std::vector<int>& tableIds) {
  BeginSettlement("RequestEquipItemChange");
  // The guard is already up at this point; the answer goes to OnEquipResult.
  NetworkManager::Instance().RequestEquipItemChange({this, &AccountNetworkFrame::OnEquipResult}, {tableIds});
}

void AccountNetworkFrame::RequestPurchaseItem(int shopTableId, const std::string& /*receiptStr*/,
                                              std::int64_t /*purchaseKey*/) {
  // The receipt and the key play no part here; the shop ID alone names the purchase.
  BeginSettlement("RequestPurchaseItem");
  NetworkManager::Instance().RequestPurchaseItem({}, shopTableId);
}

void AccountNetworkFrame::RequestRecoverItem(int /*tableId*/) { BeginSettlement("RequestRecoverItem"); }

// The store's answer to a purchase. On success the INAPP guard stays up during settlement:
// ProcessPurchaseItem lowers it on an error, OnInAppConsume once the product is consumed. The
// product must be set on success and is not read on failure.
void AccountNetworkFrame::OnInAppPurchase(bool result, const PurchasedProductInfo* product, const std::string& error,
                                          bool isCanceled) {
  if (result) {
    const int shopTableId = TableManager::GetInAppItemID(product->productID);
    if (shopTableId <= 0) {
      // Nothing here can settle it; the store keeps it owned, and the player may go on.
      PopupUI::Instance().StopTouchDefence(PopupUI::INAPP);
      return Debug::LogError("OnInAppPurchase : no shop row sells " + product->productID);
    }
    BeginSettlement("RequestPurchaseItem");
    // Marks the payment as one the store has reported, which the plain RequestPurchaseItem does
    // not do.
    NetworkManager::Instance().RequestPurchaseItem({}, shopTableId, NetworkManager::Payment::ReportedByStore);
    return;
  }

  // A failed purchase is neither settled nor consumed, so no later step would lower this guard.
  PopupUI::Instance().StopTouchDefence(PopupUI::INAPP);
  Debug::LogError("OnInAppPurchase : " + error);
  // A player who cancelled knows it: the log line is written, but there is no vibration and no
  // message.
  if (isCanceled) return;
  HapticManager::Instance().Play(HapticManager::Type::Notification_error);
  PanelPopupMessage::ShowOk({}, Localization::Get("MessageBox_PurchaseError"));
}

void AccountNetworkFrame::OnInAppConsume(const std::string& /*productId*/) {
  // The end of a store purchase, after the ConsumeItem call in ProcessPurchaseItem.
  PopupUI::Instance().StopTouchDefence(PopupUI::INAPP);
}

void AccountNetworkFrame::ProcessPurchaseItem(const Pack_PurchaseItems& packet) {
  // Lowered first, for success and failure alike, since the answer has arrived.
  PopupUI::Instance().StopTouchDefence(PopupUI::PACKET);
  const auto product = TableManager::GetData<TableHeader_Store_New4>(packet.shopID);
  // An unknown shop ID gives no product: the items received are still put on, but nothing is
  // consumed and no hearts are added.
  const bool isAtStore = product && IsStorePurchaseInProgress(*product);
  if (packet.errCode != ErrCode::ErrorNone) {
    // After an error nothing is consumed, so OnInAppConsume will not come to lower the store's
    // guard.
    if (isAtStore) PopupUI::Instance().StopTouchDefence(PopupUI::INAPP);
    return;
  }

  for (const UpdateOrAddNotify& bought : packet.updateInfos) WearBought(bought.tableId);
  // Consumed only after the server has reported success, so a purchase that fails to settle is not
  // used up at the store.
  if (isAtStore) InAppManager::Instance().ConsumeItem(product->ProductID);
  if (!StaticUtil::IsIAP(packet.shopID)) Debug::LogWarning(Format("ProcessPurchaseItem shopID : {0}", packet.shopID));
  // Hearts live in the local saga data, so they are added here and then sent to the server.
  if (product && product->ProductFamily == Enum_ProductFamily::Hearts) AddBoughtHearts(product->Amount);
}

void AccountNetworkFrame::RequestChangeNickName(const std::string& nickname) {
  Debug::LogWarning("Loading ON RequestChangeNickName");
  SendGuarded(To::ChangeNickName, Pack_String{nickname});
}

void AccountNetworkFrame::RequestStamina() { Send(To::RequestStamina); }

void AccountNetworkFrame::RequestAttachFacebook(const std::string& fbid, const std::string& fbToken,
                                                const std::string& fbNick) {
  Send(To::AccountAttachFaceBook, Pack_AttachAndVerifyFacebook{fbid, fbToken, fbNick});
}

void AccountNetworkFrame::RequestAttachFacebookVer2(const std::string& fbid, const std::string& fbToken,
                                                    const std::string& fbNick, const std::string& fbLastName) {
  Send(To::AccountAttachFaceBookVer2, Pack_AttachAndVerifyFacebookVer2{fbid, fbToken, fbNick, fbLastName});
}

void AccountNetworkFrame::RequestNotifyExtendCheckPingTime(bool bExtend) {
  Debug::LogWarning(Format("RequestNotifyExtendCheckPingTime : {0}", bExtend));
  Send(To::NotifyExtendCheckPingTime, Pack_Bool{bExtend});
}

void AccountNetworkFrame::RequestUpdateUserConfig(CommonDefines::EUserConfigType type, int data) {
  Send(To::NotifyUpdateUserConfig, Pack_UpdateUserConfigInfo{type, data});
}

void AccountNetworkFrame::RequestNotifyABTestGroupInfo(const std::map<std::string, int>& groups) {
  Send(To::NotifyABTestGroupInfo, Pack_ABTestGroupInfo{groups});
}

void AccountNetworkFrame::RequestPrivacyPolicyUpdate(std::int16_t optionValue) {
  SendGuarded(To::PrivacyPolicyUpdateRequest, Pack_PrivacyPolicyUpdateRequest{optionValue});
}

void AccountNetworkFrame::RequestServerGroup() { SendGuarded(To::ServerGroupRequest); }

void AccountNetworkFrame::RequestRestorePurchasedItem(int shopTableId, const std::string& receiptStr,
                                                      std::int64_t purchaseKey) {
  // A restore needs the store's receipt, which travels with the store type and the key. With an
  // empty one only the error is logged.
  if (receiptStr.empty()) return Debug::LogError(Format("Restore : Not InappItem!!! : {0}", shopTableId));
  Send(To::RestorePurchaseItem, Pack_Purchase{shopTableId, InAppManager::GetStoreType(), receiptStr, purchaseKey});
}

void AccountNetworkFrame::RequestRecvPeriodReward(int tableId) {
  SendGuarded(To::RecvPeriodReward, Pack_Int32{tableId});
}

void AccountNetworkFrame::RequestRecvGift(std::int64_t giftID) { SendGuarded(To::RecvGift, Pack_Int64{giftID}); }

void AccountNetworkFrame::RequestRoulette(Enum_RouletteType request) {
  Send(To::RequestRoulette, Pack_RequestRoulette{request});
  // A free spin sends a second message if the video spin's cooldown is over. With 30 seconds left
  // only the roulette request goes out; at zero both do.
  if (request == Enum_RouletteType::FreeRoulette &&
      PeriodRewardManager::Instance().GetCooldownTime(PeriodRewardType::VideoAd_FreeSpin) <= TimeSpan()) {
    Send(To::RequestInitializeFreeRouletteVideoAd, Pack_RequestInitializeFreeRouletteVideoAd{request});
  }
}

void AccountNetworkFrame::RequestRouletteWithVideoAD(Enum_RouletteType request) {
  Send(To::RequestRouletteWithVideoAd, Pack_RequestRoulette{request});
}

void AccountNetworkFrame::RequestRecieveFirstPurchaseReward() {
  SendGuarded(To::RecvFirstPurchaseReward, Pack_Bool{true});
}

void AccountNetworkFrame::RequestHotdealConditionUpdate(int id) {
  // A hot deal that is already scheduled is not asked for again.
  if (UserManager::Instance().IsHotdealSchedule(id)) return;
  Send(To::RequestHotdealConditionUpdate, Pack_RequestUpdateHotdealCondition{id});
}

void AccountNetworkFrame::NotifyRefreshProgressiveVideoADInfo() { Send(To::NotifyRefreshProgressiveVideoADInfo); }

void AccountNetworkFrame::RequestRewardProgressiveVideoAD(int sequenceId) {
  SendGuarded(To::RewardProgressiveVideoADReq, Pack_RewardProgressiveVideoAD{sequenceId});
}

void AccountNetworkFrame::RequestNotifyClickOfferwall() { Send(To::NotifyClickOfferwall); }

void AccountNetworkFrame::SendSingleStart(Enum_SinglePlayType singleType, int id, int index) {
  // Differs from the free start below only in the command; both record the level first through
  // SendStart.
  SendStart(To::SingleStart, singleType, id, index);
}

void AccountNetworkFrame::SendSingleStartForFree(Enum_SinglePlayType singleType, int id, int index) {
  SendStart(To::SingleStartWithVideoAd, singleType, id, index);
}

void AccountNetworkFrame::SendSingleEnd(bool isClear) { Send(To::SingleEndResult, Pack_SingleEndResult{isClear}); }
void AccountNetworkFrame::SendSagaStart() { Send(To::SAGAStart); }
void AccountNetworkFrame::SendSagaEnd() { Send(To::SAGAEnd); }

void AccountNetworkFrame::SendSagaStartVer2() {
  const GlobalData& session = GlobalData::Instance();
  const std::optional<JSONSaga> saga = session.GetSagaDataInLocal();
  // Without local saga data the heart count is sent as 0.
  Send(To::SAGAStartVer2, Pack_SAGAStartVer2{session.selected_stage_index, saga ? saga->stamina : 0});
}

void AccountNetworkFrame::SendSagaEndVer2(Enum_SingleRewardType eRewardType) {
  Send(To::SAGAEndVer2, Pack_SAGAEndVer2{eRewardType});
}

bool AccountNetworkFrame::RequestRankProperties() {
  const DateTime now = Clock::UtcNow();
  // The first call passes, as no time is stored yet. After a request at 12:00:00, one at 12:00:10
  // is still refused, because the limit itself counts as too early. A false result tells the
  // caller that nothing was sent.
  if (_lastRequestProperty && *_lastRequestProperty + _defaultRequestPropertyTerm >= now) return false;
  Send(To::RankProperties);
  // Counted from the sending, not from the answer, and left alone by refused calls, so frequent
  // asking does not push the next request back.
  _lastRequestProperty = now;
  return true;
}

void AccountNetworkFrame::RequestPeriodRankRecord(Enum_RankingType type, int period) {
  Send(To::PeriodRankInfos, Pack_RankInfo{type, period});
}

void AccountNetworkFrame::RequestMyRankRecord() { Send(To::MyRankItem); }
// The argument has no effect: each call sends a request.
void AccountNetworkFrame::RequestPvPUserCount(bool /*force*/) { Send(To::PvPStageUserCountRequest); }

void AccountNetworkFrame::RequestCompleteChangeFrontServer(CommonDefines::EChangeServerType type) {
  Send(To::NotifyCompleteChangeFrontServer, Pack_CompleteChangeServer{type});
}

void AccountNetworkFrame::RequestNotifySocialFriends(const std::vector<std::string>& friendIds) {
  Send(To::NotifySocialFriendFBIDs, Pack_ListString{friendIds});
}

void AccountNetworkFrame::RequestFriendsInfoInPage(std::int16_t page) {
  // Pages count from 1; zero and negative numbers are dropped without a message.
  if (page > 0) Send(To::SocialFriendInfoInPageReq, Pack_Int16{page});
}

void AccountNetworkFrame::RequestInviteSocialFriendReq(const std::vector<InviteSocialFriendInfo>& friends) {
  Send(To::InviteSocialFriendReq, Pack_InviteSocialFriendInfo{friends});
}

void AccountNetworkFrame::RequestShareFacebook(CommonDefines::ESocialShareType socialType, int equipmentId,
                                               Enum_SingleRewardType rewardType) {
  // A daily limit of 0 turns the reward off, so the share is not reported at all.
  if (TableManager::GetConfigValue<int>("FacebookShareRewardLimitPerDay") == 0) return;
  // A negative equipment ID is sent as 0: -1 becomes 0, while 25 stays 25.
  Send(To::ShareFaceBookReq, Pack_SocialShareInfo{socialType, std::max(equipmentId, 0), rewardType});
}

void AccountNetworkFrame::RequestGiftChipToSocialFriend(const std::vector<std::string>& friendIds) {
  SendGuarded(To::GiftChipToSocialFriendReq, Pack_ListString{friendIds});
}

void AccountNetworkFrame::RequestRequestChipToSocialFriend(const std::vector<std::string>& friendIds) {
  SendGuarded(To::RequestChipToSocialFriendReq, Pack_ListString{friendIds});
}

void AccountNetworkFrame::RequestRecvSocialGift(std::int64_t id) { SendGuarded(To::RecvSocialGiftReq, Pack_Int64{id}); }
