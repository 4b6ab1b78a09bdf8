/*
 * Checks how friend-battle notices are queued, ranked, shown and answered, by driving the one
 * FriendVsManager instance against a scripted social network and a scripted server. The fixture
 * sets up a small player and venue table, and each test then feeds in events as a server or friend
 * would cause them. Results are read from three places: the manager's queues by display order, the
 * panel on screen, and the packets that the peer recorded. While the manager is paused, notices
 * stay in their queues to be inspected; resuming puts one on screen. Time moves through Step and
 * Run, so a packet or panel is looked for after one of these.
 */
#include "social/friends/FriendVsManager.h"

#include <gmock/gmock.h>

#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/Packable.h"
#include "core/tables/StageRows.h"
#include "core/tables/StoreRows.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MatchNetworkFrame.h"
#include "platform/outside/Outside.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/friends/PanelPopUpFloatingVS.h"
#include "social/friends/PanelPopupExchange.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"
#include "support/game/SocialScript.h"

namespace {

using Order = FriendVsManager::DisplayOrder;
using Step = CommonDefines::EFriendBattleStep;

class FriendVsManagerTest : public GameDriver {
 protected:
  static constexpr int kCheap = 1;   // classic, 100
  static constexpr int kMiddle = 2;  // classic, 500
  static constexpr int kDear = 3;    // classic, 2000
  static constexpr int kRush = 4;    // rush, 300
  // At 50 it is the cheapest venue, so a player with 50 chips could pay for it. That such a player
  // is still given kCheap shows that venues closed to friends are left out before price counts.
  static constexpr int kClosed = 5;  // classic, 50, not for friend battles

  // The player made here is the requested side of every Challenge: "me", session 5. With 1000
  // chips all venues but kDear can be paid for, and level 30 is above the 10 that opens rush.
  // Tests that need a poorer or lower player change these values themselves.
  FriendVsManagerTest() {
    PlugOutside<SocialNetworkService>(social);
    StartEmpty();
    MatchNetworkFrame::Instance().Init();
    AccountNetworkFrame::Instance().Init();
    peer.GoOnline();
    Player& me = *UserManager::LocalPlayer();
    me.FBUserID = "me";
    me.SessionID = 5;
    me.Level = 30;
    me.SetChip(1000);
    const auto venue = [](int id, int fee, Enum_TurnType turns, int forFriends = 1) {
      return TableHeader_PvPStageInfo_New3{
          .ID = id, .EntryFee = fee, .TurnType = turns, .IsFriendChallenge = forFriends};
    };
    TestTables::Set({venue(kCheap, 100, Enum_TurnType::Single), venue(kMiddle, 500, Enum_TurnType::Single),
                     venue(kDear, 2000, Enum_TurnType::Single), venue(kRush, 300, Enum_TurnType::Concurrent),
                     venue(kClosed, 50, Enum_TurnType::Single, 0)});
    TestTables::Set({TableHeader_ModeUnlockLevel_New2{.ID = 1, .GameMode = Enum_GameMode_Type::Rush, .LV = 10}});
    TestTables::SetConfig("FriendFloatingPopUp_MaxAmount", 0);
    social->AddFriends(3);
    LoadNames();
    // Several tests end with the manager paused, and it is one instance for them all, so each test
    // starts by resuming it.
    friends.SetPause(false);
  }

  // One answer reaches every callback waiting then, so each query is answered before the next.
  void LoadNames() {
    friends.Initiailize();
    Step(2);
  }

  // Every challenge carries requester ID 70, whoever sends it, so challenges in these tests differ
  // by strRequesterFBID and stage alone.
  static RegistedFriendBattleInfo Challenge(const std::string& from, int stage) {
    return {.strRequesterFBID = from,
            .i64RequesterID = 70,
            .i32StageID = stage,
            .strRequestedUserFBID = "me",
            .i64RequestedUserID = 5};
  }

  // Searches from the newest request back, so after repeated sends it gives the latest one. The
  // body is unpacked from a copy, which leaves the recorded request as it was. A command that was
  // never sent throws, and this fails the test there instead of comparing an empty packet.
  template <class Packet>
  Packet Last(RmiID command) const {
    for (auto it = peer.Requests().rbegin(); it != peer.Requests().rend(); ++it) {
      if (it->command != command) continue;
      Packet packet;
      Message body = it->body;
      Packable::SetMessage(packet, body);
      return packet;
    }
    throw std::runtime_error("not sent");
  }

  // Shared with the game through PlugOutside, so a test can change the friends in place; the
  // manager takes them up at the next LoadNames.
  std::shared_ptr<SocialScript> social = std::make_shared<SocialScript>();
  ScriptedPeer peer;
  FriendVsManager& friends = FriendVsManager::Instance();
};

// Pages are the count divided by twenty, rounded up: 20 friends fill one page, 21 open a second,
// and 500 make 25.
TEST_F(FriendVsManagerTest, PagesOfTwentyCoverEveryFriend) {
  TestTables::SetConfig("FriendsListMaxCnt", 0);  // as many as the network gives
  friends.Clear();
  EXPECT_EQ(friends.MaxPage(), 0);
  for (const auto& [count, pages] : std::vector<std::pair<int, int>>{{20, 1}, {21, 2}, {41, 3}, {61, 4}, {500, 25}}) {
    // Cleared before each count, so that friends of the last round do not add to the pages of this
    // one.
    friends.Clear();
    social->friends.clear();
    social->AddFriends(count);
    LoadNames();
    EXPECT_EQ(friends.MaxPage(), pages) << count << " friends";
  }
  EXPECT_EQ(CountLogged("token-secret"), 0) << "the paging addresses carry the token";
  EXPECT_GT(CountLogged("OnResSimpleFriendLists : 500 friends"), 0);
}

// Asking to send before the names are loaded sends nothing, yet the request is remembered:
// LoadNames alone then brings it out, once. The network gives "b" before "a" and the packet holds
// them sorted.
TEST_F(FriendVsManagerTest, TheFriendsIdsGoOutOnceNamesAndLoginAreBothReady) {
  friends.Clear();
  social->friends = {{"b", "Zoe", ""}, {"a", "Amy", ""}};
  friends.SendFBFriendLists();
  Step(2);
  EXPECT_EQ(peer.Count(C2GSProtocol::NotifySocialFriendFBIDs), 0);
  LoadNames();
  EXPECT_EQ(peer.Count(C2GSProtocol::NotifySocialFriendFBIDs), 1);
  EXPECT_THAT(Last<Pack_ListString>(C2GSProtocol::NotifySocialFriendFBIDs).listString, testing::ElementsAre("a", "b"));
}

// Each entry is id, given name, family name. "Sato さくら" shows that a given name in kana is enough
// to put the family name first, even when that is in Latin letters. The joining space stays when
// there is no family name, hence "Bo " with its trailing space.
TEST_F(FriendVsManagerTest, AFamilyNameComesFirstInTheScriptsThatPutItFirst) {
  social->friends = {{"ko", "민수", "김"}, {"en", "Ann", "Lee"}, {"ja", "さくら", "Sato"}, {"solo", "Bo", ""}};
  LoadNames();
  EXPECT_EQ(friends.GetFriendFullName("ko"), "김 민수");
  EXPECT_EQ(friends.GetFriendFullName("en"), "Ann Lee");
  EXPECT_EQ(friends.GetFriendFullName("ja"), "Sato さくら");
  EXPECT_EQ(friends.GetFriendFullName("solo"), "Bo ");
  EXPECT_EQ(friends.GetFriendFullName("nobody"), "");
}

// A venue that can be played is kept; otherwise the choice falls among open venues of the same
// turn type. For kDear with 1000 chips these are 100 and 500, so kMiddle wins, while kRush at 300
// is not considered. An id without a row has no turn type to match, and 500 still wins over 300.
// Zero means that nothing can be played.
TEST_F(FriendVsManagerTest, AVenueIsMappedToOneThePlayerCanPayFor) {
  struct Case {
    int asked;
    std::int64_t chips;
    int level;
    int expected;
  };
  for (const Case& c : std::vector<Case>{{kMiddle, 1000, 30, kMiddle},
                                         {kDear, 1000, 30, kMiddle},  // the dearest that the chips cover
                                         {kDear, 50, 30, kCheap},     // none covered: the lowest id
                                         {kRush, 1000, 30, kRush},
                                         {kRush, 1000, 5, 0},         // rush is locked: no candidate
                                         {99, 1000, 30, kMiddle}}) {  // no row: any turn type
    UserManager::LocalPlayer()->SetChip(c.chips);
    UserManager::LocalPlayer()->Level = c.level;
    EXPECT_EQ(FriendVsManager::GetPlayableStageID(c.asked), c.expected) << c.asked << " with " << c.chips;
  }
}

// Level 5 is below the 10 that rush needs, so the stage maps to 0. The refusal then goes to the
// requester without any notice reaching the screen.
TEST_F(FriendVsManagerTest, AChallengeWithNoPlayableVenueIsRefusedAtOnce) {
  UserManager::LocalPlayer()->Level = 5;
  ExpectError("AddFightEvent : Not Exist Playable Stage >> 4");
  friends.AddFightEvent(Challenge("f1", kRush), true);
  Step(2);
  EXPECT_EQ(
      Last<Pack_RefuseFriendBattleInfo>(C2GSProtocol::NotifyRefuseFriendBattleByRequestedUser).strOpponentUserFBID,
      "f1");
  EXPECT_FALSE(friends.ProcessingData());
}

TEST_F(FriendVsManagerTest, TheCapKeepsTheMostImportantNotices) {
  TestTables::SetConfig("FriendFloatingPopUp_MaxAmount", 3);
  // Paused, so that no notice leaves the queues for the screen and the counts below are whole.
  friends.SetPause(true);
  friends.UpdateInfos({Challenge("f1", kCheap),
                       Challenge("f2", kCheap),
                       Challenge("f3", kCheap),
                       {.strRequesterFBID = "f4",
                        .i64RequesterID = 74,
                        .i32StageID = kCheap,
                        .strRequestedUserFBID = "me",
                        .i64RequestedUserID = 5,
                        .eStep = Step::FinalAcceptByRequester}});
  // Four notices meet a cap of three. The final acceptance stays although it came last, and of the
  // equal challenges the latest, f3, is dropped.
  EXPECT_EQ(friends.Notis(Order::Noti_LastConfirmReply).size(), 1u);
  ASSERT_EQ(friends.Notis(Order::Noti_ReqMatch).size(), 2u);
  EXPECT_EQ(friends.Notis(Order::Noti_ReqMatch)[1]->requester.fb_id, "f2");
}

TEST_F(FriendVsManagerTest, AChallengeOnScreenSweepsTheFriendsLesserNotices) {
  friends.SetPause(true);
  friends.AddLoginEvent("f1", false);
  friends.AddRefusalEvent("f1", false);
  friends.AddFightEvent(Challenge("f1", kCheap), false);
  // One friend holds one challenge at a time, so the stage goes from kCheap to kMiddle, which
  // key_value shows once the notice is on screen.
  friends.AddFightEvent(Challenge("f1", kMiddle), false);  // replaces the first
  friends.SetPause(false);
  ASSERT_TRUE(friends.ProcessingData());
  EXPECT_EQ(friends.ProcessingData()->key_value, kMiddle);
  EXPECT_TRUE(friends.Notis(Order::Noti_Recommendation).empty());
  EXPECT_TRUE(friends.Notis(Order::Noti_CantPlay).empty());
  friends.AddLoginEvent("f1", true);
  EXPECT_TRUE(friends.Notis(Order::Noti_Recommendation).empty()) << "the challenge on screen outranks it";
}

TEST_F(FriendVsManagerTest, ANoticeLeftAloneRefusesOnceAndThePauseDoesTheSame) {
  TestTables::SetConfig("FriendFloatingPopUp_Duration", "3s");
  friends.AddFightEvent(Challenge("f1", kCheap), true);
  WaitFor("PanelPopUpFloatingVS/btnPlay");
  EXPECT_FALSE(IsShown("PanelPopUpFloatingVS/btnLater"));
  // Half a second past the three-second duration, so the notice has run out by itself and sent its
  // refusal.
  Run(3.5f);
  EXPECT_FALSE(IsShown("PanelPopUpFloatingVS"));
  EXPECT_EQ(peer.Count(C2GSProtocol::NotifyRefuseFriendBattleByRequestedUser), 1);

  // Here the player is the requester and f2 has accepted, so turning it down goes out as the
  // requester's refusal, a different command from the one counted above.
  friends.AddFinalReplyEvent(71, "f2", kCheap, true);
  Run(0.5f);
  WaitFor("PanelPopUpFloatingVS/btnPlay");
  friends.SetPause(true);
  Step(2);
  EXPECT_EQ(peer.Count(C2GSProtocol::NotifyRefuseFriendBattleByRequester), 1);
  // Further time must not send a second refusal for the notice that the pause already answered.
  Run(1);
  EXPECT_EQ(peer.Count(C2GSProtocol::NotifyRefuseFriendBattleByRequester), 1);
}

TEST_F(FriendVsManagerTest, AChallengeSentFromTheListLeavesTheNoticeOnScreenToItsOwnAnswer) {
  AllowError("venueicon");                                                           // these venues have no pictures
  AllowError("OnCallback_SelectStage : Not Exist ID in Ravelin Friend list >> f2");  // no server record of f2
  friends.AddFightEvent(Challenge("f1", kCheap), true);
  WaitFor("PanelPopUpFloatingVS/btnPlay");
  // The player's own challenge to f2 goes out while f1's notice waits on screen. Sending it must
  // neither answer f1 nor take its place, which the next checks confirm.
  friends.ShowStageSelectPopup("f2", "Two", nullptr);
  WaitFor("PanelPopupSelectVenue/1");
  Tap("PanelPopupSelectVenue/1");  // the dearest that the chips cover, in the middle
  Run(0.5f);
  EXPECT_EQ(peer.Count(C2GSProtocol::NotifyRequestFriendBattle), 1);
  friends.AddFightEvent(Challenge("f3", kCheap), true);
  Run(0.5f);
  ASSERT_TRUE(friends.ProcessingData());
  EXPECT_EQ(friends.ProcessingData()->requester.fb_id, "f1") << "the later challenge waits its turn";

  // Closing the notice counts as a refusal, and the manager then moves on to f3, which had been
  // waiting in the queue.
  Tap("PanelPopUpFloatingVS/btnClose");
  Run(0.5f);
  EXPECT_EQ(peer.Count(C2GSProtocol::NotifyRefuseFriendBattleByRequestedUser), 1) << "f1 is answered";
  ASSERT_TRUE(friends.ProcessingData());
  EXPECT_EQ(friends.ProcessingData()->requester.fb_id, "f3");
}

// A refusal from the player's own id leaves the queue alone. One from f1 removes f1's challenge
// and leaves a can't-play notice, in which f1 stands as the requested side although f1 was the one
// who asked.
TEST_F(FriendVsManagerTest, ARefusalClearsTheFriendsBattleNoticesButNotFromOneself) {
  friends.SetPause(true);
  friends.AddFightEvent(Challenge("f1", kCheap), false);
  friends.AddRefusalEvent("me", true);
  EXPECT_EQ(friends.Notis(Order::Noti_ReqMatch).size(), 1u);
  friends.AddRefusalEvent("f1", true);
  EXPECT_TRUE(friends.Notis(Order::Noti_ReqMatch).empty());
  ASSERT_EQ(friends.Notis(Order::Noti_CantPlay).size(), 1u);
  EXPECT_EQ(friends.Notis(Order::Noti_CantPlay)[0]->requested.fb_id, "f1") << "a withdrawing requester";
}

TEST_F(FriendVsManagerTest, ARecommendationNamesAnOnlineFriendWhoHasNoNoticeAndComesAgainEachTick) {
  TestTables::SetConfig("FriendOnlineNoti_ResetTime", "");  // the next tick, every time
  const auto record = [](const char* id, std::int64_t session) {
    return SocialFriendInfo{.strFBUserID = id, .i64FrontSessionID = session};
  };
  friends.UpdateRavelinFriendList(record("fb1", 3), 0);
  // A session of 0 marks the friend as offline. With fb3 already on a notice, fb1 is the one
  // candidate left.
  friends.UpdateRavelinFriendList(record("fb2", 0), 0);  // offline
  friends.UpdateRavelinFriendList(record("fb3", 4), 0);  // challenging the player
  friends.SetPause(true);
  friends.AddFightEvent(Challenge("fb3", kCheap), false);
  friends.SetPause(false);
  ASSERT_EQ(friends.ProcessingData()->requester.fb_id, "fb3");
  Step(3);
  ASSERT_EQ(friends.Notis(Order::Noti_Recommendation).size(), 1u);
  EXPECT_EQ(friends.Notis(Order::Noti_Recommendation)[0]->requested.fb_id, "fb1");
  EXPECT_EQ(CountLogged("RandomRecommandEvent : fb1"), 1) << "fb1 is on a notice now: nobody is left";
}

// The length is counted in characters, not bytes, and after the two names are joined in their
// display order. Sixteen characters are shown whole; the two names of seventeen appear as their
// first fifteen.
TEST_F(FriendVsManagerTest, TheNoticeCutsAFriendsNameAfterSixteenCharactersInAnyScript) {
  social->friends = {{"fb16", "Robinabcde", "Hoodx"},                    // "Robinabcde Hoodx": 16
                     {"fb17", "Robinabcde", "Hoodxy"},                   // 17
                     {"fbko", "가나다라마바사아자차카타파하차", "김"}};  // 17, family name first
  LoadNames();
  friends.SetPause(false);
  const std::array<std::pair<const char*, const char*>, 3> cases{
      {{"fb16", "Robinabcde Hoodx"}, {"fb17", "Robinabcde Hood"}, {"fbko", "김 가나다라마바사아자차카타파"}}};
  for (const auto& [id, shown] : cases) {
    friends.AddLoginEvent(id, true);
    WaitFor("PanelPopUpFloatingVS/btnClose");
    EXPECT_EQ(TextOf("PanelPopUpFloatingVS/name"), shown) << id;
    Tap("PanelPopUpFloatingVS/btnClose");
    // The panel must be gone before the next name is added, or the text read could be that of the
    // previous friend.
    WaitUntilGone("PanelPopUpFloatingVS");
    Run(0.2f);
  }
}

// Reading the target uses it up: the first call fills in address, port and type and returns true,
// the second returns false.
TEST_F(FriendVsManagerTest, TheTargetServerIsHandedOverOnce) {
  friends.SetTargetServerInfo({"10.0.0.2", 7000, CommonDefines::EChangeServerType::FriendBattle});
  std::string ip;
  std::uint16_t port = 0;
  CommonDefines::EChangeServerType type{};
  EXPECT_TRUE(friends.GetTargetServerInfo(ip, port, type));
  EXPECT_EQ(ip + ":" + std::to_string(port), "10.0.0.2:7000");
  EXPECT_FALSE(friends.GetTargetServerInfo(ip, port, type));
  EXPECT_EQ(ip, "");
}

// The stake is 2000, so 1650 chips fall 350 short: the pack of 300 is too small and 500 is the
// smallest that covers it. With no chips the gap is 2000, more than the largest pack of 1000, and
// nothing is offered.
TEST_F(FriendVsManagerTest, ShortOfChipsTheSmallestPackThatCoversTheStakeIsOffered) {
  const auto pack = [](int id, int amount) {
    return TableHeader_Store_New4{.ID = id, .ItemTableID = 5001, .Cash = 10, .Amount = amount, .DisplayOption = 1};
  };
  TestTables::Set({pack(11, 300), pack(12, 500), pack(13, 1000)});
  auto& exchange = Panel<PanelPopupExchange>("PanelPopupExchange");
  const auto noti = FriendVsManager::NotiData::GetEmpty(Order::Noti_ReqMatch);
  noti->key_value = kDear;
  UserManager::LocalPlayer()->SetChip(1650);
  EXPECT_TRUE(exchange.IsExistItemToBuy(noti, {}));
  EXPECT_EQ(exchange.OfferedPack()->ID, 12) << "350 short";
  UserManager::LocalPlayer()->SetChip(0);
  EXPECT_FALSE(exchange.IsExistItemToBuy(noti, {}));

  // Bought: the battle step goes on when the chips now cover the stake, and only for this pack.
  UserManager::LocalPlayer()->SetChip(1650);
  std::vector<bool> answers;
  ASSERT_TRUE(exchange.IsExistItemToBuy(noti, [&](const auto&, bool playable) { answers.push_back(playable); }));
  AllowError("shopiconnew");  // the shop card's badge, which an empty start has not downloaded
  UIPopupPanelManager::PlayPopup(&exchange);
  WaitFor("PanelPopupExchange/btnClose");
  peer.Send(GS2CProtocol::PurchaseItemResult, Pack_PurchaseItems{.shopID = 13});
  Step(2);
  EXPECT_TRUE(answers.empty()) << "another pack";
  // The scripted purchase result carries just the pack's id, so the test adds the 500 chips
  // itself: 1650 + 500 = 2150, enough for 2000. They are set before the result is sent, because
  // the answer depends on the chips held when it arrives.
  UserManager::LocalPlayer()->SetChip(2150);
  peer.Send(GS2CProtocol::PurchaseItemResult, Pack_PurchaseItems{.shopID = 12});
  WaitUntilGone("PanelPopupExchange");
  EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
