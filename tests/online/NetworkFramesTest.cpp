/*
 * Checks the account and match message handlers against a scripted peer that takes the server's
 * place. Messages go in through Hear, and the tests then look at the account, the global data, the
 * stored settings and the popups. Requests go out through Frame and are counted on the peer, which
 * also shows when nothing was sent. A test connects before it listens; only the guard test begins
 * offline, to compare both states.
 */
#include "online/account/AccountNetworkFrame.h"

#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/tables/StageRows.h"
#include "online/session/Authenticator.h"
#include "online/session/MatchNetworkFrame.h"
#include "online/session/PlayerKey.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"

using testing::ElementsAre;

namespace {

class NetworkFramesTest : public GameDriver {
 protected:
  NetworkFramesTest() {
    StartEmpty();
    // Init runs twice, so all the tests below also hold for a frame that was initialised
    // repeatedly.
    Frame().Init();
    Frame().Init();
    MatchNetworkFrame::Instance().Init();
  }

  static AccountNetworkFrame& Frame() { return AccountNetworkFrame::Instance(); }
  static bool IsGuarded() { return PopupUI::Instance().IsTouchDefended(); }

  // The step gives the session a frame in which to take up the connection.
  void Connect() {
    peer.GoOnline();
    Step();
  }

  // Steps the game after sending, so that the message has been handled on return and the checks
  // can follow at once. Without values it sends the bare command.
  void Hear(RmiID command, const auto&... values) {
    peer.Send(command, values...);
    Step(2);
  }

  // Collects the table ids in list order, not the items' own ids.
  static std::vector<int> IdsOf(const GameItemList& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item->TableID);
    return ids;
  }

  // As a member it exists before the constructor's body runs, and so before the frames are
  // initialised.
  ScriptedPeer peer;
};

TEST_F(NetworkFramesTest, AGuardedRequestBlocksInputOnlyWhileAnAnswerCanCome) {
  struct Exchange {
    std::function<void()> request;
    RmiID answer;
    Message body;
  };
  using namespace GS2CProtocol;
  // The packets differ in type, so each is encoded up front; that lets one table hold all the
  // exchanges.
  const auto encode = [](const auto& packet) { return SessionManager::Encode(packet); };
  const Exchange exchanges[] = {
      {[] { Frame().RequestChangeNickName("Ann"); }, ChangeNickNameResult, encode(Pack_ErrCode{})},
      {[] { Frame().RequestRecvPeriodReward(1); }, PeriodRewardResult, encode(Pack_PeriodResult{})},
      {[] { Frame().RequestRecvGift(1); }, RecvGiftResult, encode(Pack_RewardItems{})},
      {[] { Frame().RequestGiftChipToSocialFriend({"a"}); }, GiftChipToSocialFriendAck, encode(Pack_ErrCode{})},
      {[] { Frame().RequestRequestChipToSocialFriend({"a"}); }, RequestChipToSocialFriendAck, encode(Pack_ErrCode{})},
      {[] { Frame().RequestRecvSocialGift(1); }, RecvSocialGiftAck, encode(Pack_ResultRecvSocialGift{})},
      {[] { Frame().RequestRecieveFirstPurchaseReward(); }, RecvFirstPurchaseRewardResult,
       encode(Pack_RecvFirstPurchaseRewardResult{})},
      {[] { Frame().RequestRewardProgressiveVideoAD(1); }, RewardProgressiveVideoADAck,
       encode(Pack_RewardProgressiveVideoADResult{})},
      {[] { Frame().RequestServerGroup(); }, ServerGroupResult, encode(Pack_String{})},
      {[] { Frame().RequestPrivacyPolicyUpdate(2); }, PrivacyPolicyUpdateResult,
       encode(Pack_PrivacyPolicyUpdateResult{})}};

  // Offline no answer can come to lift the guard, so a request that raised it here would block
  // input for good.
  for (const Exchange& exchange : exchanges) exchange.request();
  EXPECT_FALSE(IsGuarded());

  Connect();
  for (const Exchange& exchange : exchanges) {
    exchange.request();
    EXPECT_TRUE(IsGuarded()) << exchange.answer;
    // The body is already encoded, so it goes straight to the session's parser instead of through
    // the peer.
    SessionManager::Instance().ParseMessage(exchange.answer, exchange.body);
    Step();
    EXPECT_FALSE(IsGuarded()) << exchange.answer;
  }
}

TEST_F(NetworkFramesTest, PointlessRequestsAreNotSent) {
  Connect();
  ExpectError("Restore : Not InappItem!!! : 7");
  TestTables::SetConfig("FacebookShareRewardLimitPerDay", 0);
  // Tells the frame that the condition of schedule 4 is already updated, which makes the request
  // for 4 below pointless.
  Hear(GS2CProtocol::ResultHotdealConditionUpdate, Pack_ResultUpdateHotdealCondition{{.scheduleID = 4}});
  Frame().RequestRestorePurchasedItem(7, "", 1);
  Frame().RequestFriendsInfoInPage(0);
  Frame().RequestShareFacebook({});
  Frame().RequestHotdealConditionUpdate(4);

  // The first request is sent and a repeat after 5 seconds is refused. After 11 seconds the
  // changed rank period makes the frame ask again by itself, which gives the count of 2. Since the
  // total is 2 as well, none of the four requests above was sent.
  EXPECT_TRUE(Frame().RequestRankProperties());
  Run(5);
  EXPECT_FALSE(Frame().RequestRankProperties());
  Run(6);
  Hear(GS2CProtocol::SingleStartResult, Pack_ErrCode{ErrCode::RankProperty_period_Changed});
  EXPECT_EQ(peer.Count(C2GSProtocol::RankProperties), 2);
  EXPECT_EQ(peer.Requests().size(), 2u);
}

TEST_F(NetworkFramesTest, TheServersRecordsFillTheAccount) {
  Connect();
  Player profile;
  profile.SessionID = 42;
  Hear(GS2CProtocol::PlayerData, profile);
  EXPECT_EQ(UserManager::LocalPlayer()->SessionID, 42);

  // Each new item goes to the front of the list: hearing 501, 1 and 1001 leaves 1001, 1, 501.
  for (const int id : {501, 1, 1001}) {
    const auto item = GameItem::MakeCompetitorDummy(id);
    item->ID = id;
    Hear(GS2CProtocol::GameItemData, *item);
  }
  EXPECT_THAT(IdsOf(UserManager::Instance().LocalUser()->Items), ElementsAre(1001, 1, 501));

  using enum CommonDefines::EUserConfigType;
  Hear(GS2CProtocol::NotifyUserConfigInfo,
       Pack_UserConfigInfo{{{EnableNotifyMyOnlineState, 2}, {EnableNotifySocialFriendOnlineState, 1}}});
  // The value sent was 2, which is stored as false, whereas 1 is stored as true. The fallback of
  // true makes sure that a missing entry can't pass for a stored false.
  EXPECT_FALSE(LocalData::LoadBool(LocalData::DataType::ShowMyOnline, true));
  EXPECT_TRUE(LocalData::LoadBool(LocalData::DataType::NotiFriendOnline));

  TestTables::Put(TableHeader_ChallengePreset{900, "4,5"});
  // An unknown error leaves the preset empty although its id is valid. A changed period is no
  // failure: preset 900 is taken, and "4,5" is split at the comma.
  Hear(GS2CProtocol::RankPropertiesResult, Pack_RankProperty{ErrCode::UnknownError, 900});
  EXPECT_TRUE(Frame().challenge_preset.empty());
  Hear(GS2CProtocol::RankPropertiesResult, Pack_RankProperty{ErrCode::RankProperty_period_Changed, 900});
  EXPECT_THAT(Frame().challenge_preset, ElementsAre("4", "5"));
}

TEST_F(NetworkFramesTest, GiftsAreHeldOnceAndLeaveEvenOnAnError) {
  Connect();
  Hear(GS2CProtocol::GiftInfos, Pack_Gift{{{.id = 1, .chip = 5}}});
  // Gift 1 is known already, so its first version with 5 chips stays and only gift 2 is added. The
  // expired answer then removes gift 2, which leaves one gift with 5 chips.
  Hear(GS2CProtocol::GiftInfos, Pack_Gift{{{.id = 1, .chip = 9}, {.id = 2}}});
  ExpectError("OnRecvGiftResult : GiftHasExpired");
  Hear(GS2CProtocol::RecvGiftResult, Pack_RewardItems{.rewardID = 2, .errCode = ErrCode::GiftHasExpired});
  EXPECT_THAT(GlobalData::Instance().GiftData().list, ElementsAre(testing::Field(&GiftInfo::chip, 5)));
}

TEST_F(NetworkFramesTest, ALinkedAccountKeepsItsKeyEnciphered) {
  Connect();
  // A refused link brings a key as well, and it must not be stored.
  Hear(GS2CProtocol::AccountAttachResult, Pack_AttachResult{ErrCode::LoginFail, 31, "refused"});
  EXPECT_EQ(PlayerKey::Load(), "");
  Hear(GS2CProtocol::AccountAttachResult, Pack_AttachResult{{}, 31, "linked-secret"});
  EXPECT_EQ(LocalData::LoadString(LocalData::DataType::PlayerID), "31");
  EXPECT_EQ(PlayerKey::Load(), "linked-secret");
  // Reads the stored text directly, while PlayerKey::Load gives back the plain key; the two have
  // to differ.
  EXPECT_THAT(LocalData::LoadString(LocalData::DataType::PlayerKey), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(NetworkFramesTest, OnlyADuplicateLoginEndsTheSession) {
  Connect();
  // Another error code in the same notice leaves the connection up, so the code decides, not the
  // command.
  Hear(GS2CProtocol::DisconnectedNotify, Pack_ErrCode{ErrCode::LoginFail});
  EXPECT_TRUE(SessionManager::Instance().IsConnected());
  Hear(GS2CProtocol::DisconnectedNotify, Pack_ErrCode{ErrCode::Duplicated_Auth});
  EXPECT_FALSE(SessionManager::Instance().IsConnected());
  EXPECT_TRUE(Authenticator::Instance().DoNotReconnect);
  WaitFor("PanelPopupQuit");
}

TEST_F(NetworkFramesTest, TheRivalIsEquippedFromIdsAndMayReserveItems) {
  Connect();
  Player profile;
  profile.SessionID = 7;
  profile.EquipIdList = {501, 1};
  Hear(GS2CProtocol::MatchCompetitorInfo, profile);
  Hear(GS2CProtocol::CompetitorEquipChanged);
  Player& rival = *UserManager::RivalPlayer();
  // Items are added at the front, so their order is the reverse of the equip list, which keeps its
  // own.
  EXPECT_THAT(IdsOf(UserManager::Instance().RivalUser()->Items), ElementsAre(1, 501));
  EXPECT_THAT(rival.GetEquipGameItemIds(), ElementsAre(501, 1));

  // The 7 is the rival's session id and selects whose item it is. The first answer reserves item
  // 2001. The second reports plain success, but the rival doesn't own the item, so no effect
  // starts and the reservation stays until it is cancelled.
  Hear(GS2CProtocol::UseItemResult, Pack_UseItem{7, 2001, ErrCode::ReservedUseItem});
  Hear(GS2CProtocol::UseItemResult, Pack_UseItem{7, 2001});
  EXPECT_EQ(rival.GetConsumeItemState(2001), Enum_ConsumeItemState::Reserve);
  EXPECT_FALSE(rival.WindBreak()) << "not owned";
  Hear(GS2CProtocol::UseItemCancelResult, Pack_UseItem{7, 2001});
  EXPECT_EQ(rival.GetConsumeItemState(2001), Enum_ConsumeItemState::None);
}

TEST_F(NetworkFramesTest, MatchMessagesOutsideAMatchAreAnsweredOrIgnored) {
  Connect();
  // A value other than 0 makes the reset by the match messages visible.
  UserManager::LocalPlayer()->SetDisplayChip(50);
  Hear(GS2CProtocol::MatchStart);
  Hear(GS2CProtocol::HitAndTurnSync, Pack_HitSync{});
  Hear(GS2CProtocol::MatchEnd, Pack_MatchEnd{.needPropertyUpdate = true});
  Hear(GS2CProtocol::MatchVerifyConnection);
  EXPECT_EQ(UserManager::LocalPlayer()->GetDisplayChipValue(), 0);
  EXPECT_EQ(peer.Count(C2GSProtocol::RankProperties), 1);
  EXPECT_EQ(peer.Count(C2GSProtocol::MatchVerifyConnectionOK), 1);

  TableHeader_BingoStageData stage;
  stage.ID = 290;
  stage.EntryFee = 40;
  stage.RentFee = 10;
  TestTables::Put(stage);
  // Stage 290 pays 2 x (40 + 10) = 100. There is no row for 291, so the second message has to
  // leave the choice and the reward of the first as they are.
  for (const int id : {290, 291}) {
    Hear(GS2CProtocol::NotifyFinalAcceptedFriendBattleByRequester, Pack_FinalAcceptedFriendBattle{.i32StageID = id});
    EXPECT_EQ(GlobalData::Instance().selected_pvp_id, 290);
    EXPECT_EQ(GlobalData::Instance().reward_chip, 100);
  }
}

}  // namespace
