/*
 * Plays the friend features from the lobby to their outcome: challenges sent, refused, withdrawn,
 * accepted or paid for, and coins sent from the mailbox. The fixture describes two friends twice,
 * once to a scripted social network and once as the game server's records, and FriendVsManager
 * brings them into the game. The tests then tap through the panels while the scripted server plays
 * the friend's part, and check both what is shown and which messages the server received. The last
 * test leaves the scripts out and walks through the social panels offline.
 */
#include "base/Text.h"
#include "core/GlobalData.h"
#include "core/VersionValues.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/SocialRecords.h"
#include "core/tables/StageRows.h"
#include "core/tables/StoreRows.h"
#include "engine/widgets/Localization.h"
#include "platform/outside/Outside.h"
#include "play/phases/PhaseManager.h"
#include "shell/startup/VersionManager.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/friends/FriendVsManager.h"
#include "social/friends/PanelPopupVsFriend.h"
#include "support/core/TestTables.h"
#include "support/game/SocialScript.h"
#include "support/game/VersusDriver.h"

namespace {

using CommonDefines::GameMode;

class FriendsJourney : public VersusDriver {
 protected:
  // Robin plays, is online and on this build; the server's rival in a match is Robin too.
  void SignInWithFriends() {
    // These ids are the same as strFBUserID in robin and marian below, which ties each network
    // friend to a game record.
    social->friends = {{"fb-robin", "Robin", "Hood"}, {"fb-marian", "Marian", "Fitzwalter"}};
    // Plugged in before sign-in, so the scripted network is already in place when the lobby comes
    // up.
    PlugOutside<SocialNetworkService>(social);
    SignInAndReachLobby();
    OfferStages();
    // Opens the classic stage to friend challenges for a fee of 100. Its name is found in steps:
    // DisplayDataID 1 leads to the display row, whose Stage_Sherwood key the imported text turns
    // into Sherwood.
    TestTables::Edit<TableHeader_PvPStageInfo_New3>(kClassic, [](auto& stage) {
      stage.IsFriendChallenge = 1;
      stage.EntryFee = 100;
      stage.DisplayDataID = 1;
    });
    TestTables::Set({TableHeader_PvPStageDisplayData{.ID = 1, .StageDisplayName = "Stage_Sherwood"}});
    Localization::ImportCsv("Key,English\nStage_Sherwood,Sherwood\n");
    Me().FBUserID = "fb-me";
    // Ten times the entry fee, so a challenge can be paid for unless a test lowers the purse.
    Me().SetChip(1000);
    server->rival.aiLevel = 1;
    server->rival.id = robin.i64OwnerID;
    // Online friends must be on the same data to be challenged.
    robin.i32Revision = Text::TryParse<int>(VersionManager::Instance().GetResourceVersion()).value_or(0);
    // Robin's record is complete only now: his id and revision must be set before the records are
    // handed over and served.
    server->friendRecords = {robin, marian};
    server->ServeFriends();
    FriendVsManager::Instance().SendFBFriendLists();
    Step(3);
    // A paused manager holds notices back, and the tests that wait for the floating notice would
    // then run out of time for a reason that has nothing to do with them.
    ASSERT_FALSE(FriendVsManager::Instance().IsPaused()) << "the lobby lets the friends' notices show";
  }

  // Row 0 is Robin's, as friends who are online come first. Waiting for its active challenge
  // button also makes sure that the list has its friends before a test taps on.
  void OpenFriends() {
    Tap("PanelModeSelect/BtnVsFriends");
    WaitFor("PanelPopupVsFriend/0/BtnChallengeOn");
  }

  std::string Notice() const { return TextOf("PanelPopUpFloatingVS/labelState"); }

  // Robin has a front session, and SignInWithFriends adds the current revision; Marian is given
  // neither here. That difference puts him first in the list and lets him be challenged.
  SocialFriendInfo robin{.i64OwnerID = 77,
                         .strFBUserID = "fb-robin",
                         .strNickName = "Robin",
                         .i32Level = 20,
                         .i64WinningChips = 5000,
                         .strBuildVersion = VersionValues::BuildVersion,
                         .i64FrontSessionID = 3};
  SocialFriendInfo marian{.i64OwnerID = 78,
                          .strFBUserID = "fb-marian",
                          .strNickName = "Marian",
                          .i32Level = 8,
                          .strBuildVersion = VersionValues::BuildVersion};
  // Shared between the fixture and the plugged-in service, so the friends set in SignInWithFriends
  // are those the game sees.
  std::shared_ptr<SocialScript> social = std::make_shared<SocialScript>();
};

TEST_F(FriendsJourney, AChallengeIsSentFromTheFriendsListAndRefused) {
  SignInWithFriends();
  OpenFriends();
  EXPECT_EQ(TextOf("PanelPopupVsFriend/0/labelName"), "Robin") << "online first";
  Tap("PanelPopupVsFriend/0/BtnChallengeOn");
  WaitFor("PanelPopupSelectVenue/0");
  Run(1);
  TakePicture("PanelPopupSelectVenue");
  // Choosing the venue is what sends the challenge; the tap in the friends list only opened the
  // choice. The steps after it give the message time to reach the server.
  Tap("PanelPopupSelectVenue/0");
  WaitUntilGone("PanelPopupSelectVenue");
  Step(2);
  EXPECT_EQ(server->Count(C2GSProtocol::NotifyRequestFriendBattle), 1);
  EXPECT_TRUE(IsShown("PanelPopupVsFriend/0/BtnChallengeOff")) << "cooling down";

  // The refusal names the friend by social id, not by owner id, and so do the challenge's
  // withdrawal and the mailbox's history.
  server->FriendRefuses("fb-robin");
  WaitFor("PanelPopUpFloatingVS");
  EXPECT_EQ(Notice(), "can't play with you right now.");
  TakePicture("FriendChallengeRefused");
  EXPECT_TRUE(IsShown("PanelPopupVsFriend/0/BtnChallengeOn")) << "the refusal ends the cool-down";
  Tap("PanelPopUpFloatingVS/btnClose");
  WaitUntilGone("PanelPopUpFloatingVS");
}

TEST_F(FriendsJourney, AVenueTabWithoutVenuesHidesOnlyTheWayBack) {
  SignInWithFriends();
  // Undoes the flag that SignInWithFriends set and empties the random stages as well, so the tab
  // that opens first has no venue from either table.
  TestTables::Edit<TableHeader_PvPStageInfo_New3>(kClassic, [](auto& stage) { stage.IsFriendChallenge = 0; });
  TestTables::Set<TableHeader_RandomStageData>({});
  OpenFriends();
  Tap("PanelPopupVsFriend/0/BtnChallengeOn");
  WaitFor("PanelPopupSelectVenue/btnClose");
  Run(0.5f);
  EXPECT_FALSE(IsShown("PanelPopupSelectVenue/0"));
  EXPECT_FALSE(IsShown("PanelPopupSelectVenue/btnLeft"));
  EXPECT_TRUE(IsShown("PanelPopupSelectVenue/btnRight")) << "the empty tab leaves the other arrow alone";
  EXPECT_TRUE(IsShown("PanelPopupSelectVenue/objEmptyNoti")) << "not a bare box";
  Tap("PanelPopupSelectVenue/btnClose");
  WaitUntilGone("PanelPopupSelectVenue");
}

TEST_F(FriendsJourney, AChallengeWithdrawnBeforeItShowsLeavesOnlyAnApology) {
  SignInWithFriends();
  FriendVsManager::Instance().SetPause(true);  // as a roulette spin does
  server->FriendChallenges(robin, kClassic);
  Step(2);
  // Challenge and withdrawal both arrive while the manager is paused. By the time the pause ends
  // there is nothing left to accept, so the notice carries the apology and no play button.
  server->FriendWithdraws("fb-robin");
  Step(2);
  FriendVsManager::Instance().SetPause(false);
  WaitFor("PanelPopUpFloatingVS/btnClose");
  EXPECT_EQ(Notice(), "can't play with you right now.");
  EXPECT_FALSE(IsShown("PanelPopUpFloatingVS/btnPlay"));
}

TEST_F(FriendsJourney, AnAcceptedChallengeIsPlayedOnTheFriendsServer) {
  SignInWithFriends();
  server->FriendChallenges(robin, kClassic);
  WaitFor("PanelPopUpFloatingVS/btnPlay");
  // The notice joins the network's first and last name; the friend's game record holds only the
  // nickname Robin.
  EXPECT_EQ(TextOf("PanelPopUpFloatingVS/name"), "Robin Hood");
  Run(0.6f);
  TakePicture("FriendChallengeNotice");
  Tap("PanelPopUpFloatingVS/btnPlay");
  WaitForPlay();
  // The match has to run on the stage named in the challenge, not on one the player picked.
  EXPECT_EQ(server->StageId(), kClassic);
  EXPECT_FALSE(FriendVsManager::Instance().IsFriendVSActivated()) << "forgotten once play starts";
  WaitForState(GameState::WaitForShot);
  Shoot(10);
  WaitForState(GameState::PlayEndResult);
  WaitForResult();
}

TEST_F(FriendsJourney, AChallengeDuringAMatchWaitsForItsEnd) {
  SignInWithFriends();
  server->rivalPoints = {7};
  Play(GameMode::PvP_Match, kClassic);
  server->FriendChallenges(robin, kClassic);
  WaitFor("PanelPopUpFloatingVS/btnLater");
  // A match in progress must not be left for another, so for now the notice offers only to wait.
  EXPECT_FALSE(IsShown("PanelPopUpFloatingVS/btnPlay"));
  Tap("PanelPopUpFloatingVS/btnLater");
  WaitUntilGone("PanelPopUpFloatingVS");
  Shoot(10);
  WaitForResult();
  // Later puts the challenge off without declining it: after the result the same one returns, now
  // with a play button, and it is still Robin's.
  WaitFor("PanelPopUpFloatingVS/btnPlay");
  EXPECT_EQ(FriendVsManager::Instance().ProcessingData()->requester.fb_id, "fb-robin");
}

TEST_F(FriendsJourney, ShortOfChipsThePlayerIsOfferedAPack) {
  SignInWithFriends();
  // The only pack in the store: 500 chips for 10 cash.
  TestTables::Set({TableHeader_Store_New4{
      .ID = 12, .ItemTableID = 5001, .Cash = 10, .DefaultAmount = 500, .Amount = 500, .DisplayOption = 1}});
  // 20 chips do not cover the fee of 100, so tapping play opens the exchange instead of accepting.
  Me().SetChip(20);
  server->FriendChallenges(robin, kClassic);
  WaitFor("PanelPopUpFloatingVS/btnPlay");
  Tap("PanelPopUpFloatingVS/btnPlay");
  WaitFor("PanelPopupExchange/btnClose");
  EXPECT_EQ(TextOf("PanelPopupExchange/labelEntryfee"), "100");
  Tap("PanelPopupExchange/btnClose");
  WaitUntilGone("PanelPopupExchange");
  Step(2);
  // The friend is still waiting for an answer, so leaving the exchange has to send one, and
  // exactly one.
  EXPECT_EQ(server->Count(C2GSProtocol::NotifyRefuseFriendBattleByRequestedUser), 1) << "closing declines";
}

TEST_F(FriendsJourney, APackBoughtInTheExchangeAcceptsTheChallenge) {
  SignInWithFriends();
  TestTables::Set({TableHeader_Store_New4{
      .ID = 12, .ItemTableID = 5001, .Cash = 10, .DefaultAmount = 500, .Amount = 500, .DisplayOption = 1}});
  Me().SetChip(20);
  // Enough cash for the pack's price of 10, so the purchase goes through without a detour to buy
  // cash.
  Me().SetCash(50);
  server->FriendChallenges(robin, kClassic);
  WaitFor("PanelPopUpFloatingVS/btnPlay");
  Tap("PanelPopUpFloatingVS/btnPlay");
  WaitFor("PanelPopupExchange/card/btnBuy");
  Tap("PanelPopupExchange/card/btnBuy");
  WaitUntilGone("PanelPopupExchange");
  Step(2);
  // 20 chips plus the pack's 500. The entry fee of 100 has not been taken from the balance at this
  // point, though the challenge is already accepted.
  EXPECT_EQ(Me().Chip(), 520);
  EXPECT_EQ(server->Count(C2GSProtocol::NotifyAcceptFriendBattleByRequestedUser), 1) << "the bought pack pays the fee";
  // The exchange closes here too, as it does when the player declines. The purchase must not be
  // mistaken for that and send a refusal after the acceptance.
  EXPECT_EQ(server->Count(C2GSProtocol::NotifyRefuseFriendBattleByRequestedUser), 0);
  EXPECT_TRUE(FriendVsManager::Instance().IsFriendVSActivated());
}

TEST_F(FriendsJourney, TheMailboxSendsCoinsToTheFriendsWhoseCoolDownHasEnded) {
  SignInWithFriends();
  // Changes the phase directly, without a walk through the menus, to reach the screen whose mail
  // button is tapped below.
  PhaseManager::Required().ChangePhase(CommonDefines::Phase::SingleSelect);
  WaitFor("PanelSingleSelect");
  Tap("btnMail");
  WaitFor("PanelPopupGiftBox");
  Tap("PanelPopupGiftBox/btnFriendsGift");
  Tap("PanelPopupGiftBox/btnSendGifts");
  // Row 1 is the second friend: neither has a gift in the history yet, so both are listed.
  WaitFor("PanelPopupGiftBox/scriptPopup/1/check");
  EXPECT_FALSE(IsShown("PanelPopupGiftBox/objMain")) << "the friend list takes the mailbox's place";
  EXPECT_EQ(TextOf("PanelPopupGiftBox/scriptPopup/0/labelName"), "Robin");
  Step();
  // A smaller y is lower on the screen, so the note must lie more than 120 units below the second
  // row's point.
  EXPECT_LT(PointOf("PanelPopupGiftBox/scriptPopup/objShortNoti").y,
            PointOf("PanelPopupGiftBox/scriptPopup/1").y - 60 * 2)
      << "two friends leave the paper below them to a word on what the page is for";
  TakePicture("MailboxSendCoins");
  Tap("PanelPopupGiftBox/scriptPopup/btnSend");
  Step(2);
  EXPECT_EQ(server->Count(C2GSProtocol::GiftChipToSocialFriendReq), 1);
  // The test answers the request itself. A default Pack_ErrCode counts as success, as the text
  // expected below shows.
  server->peer.Send(GS2CProtocol::GiftChipToSocialFriendAck, Pack_ErrCode{});
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleNoneMessage"), Localization::Get("Coin_Reply_Success01"));
  Tap("PanelPopupMessage/btnTitleNoneOk");
  WaitUntilGone("PanelPopupMessage");

  // Robin got his coins: he leaves the list until his cool-down ends.
  const std::int64_t tomorrow = GlobalData::Instance().GetServerTime().AddDays(1).Ticks();
  // The entry ties the gift to fb-robin and ends his cool-down a day after the server's present
  // time, in ticks. Marian has no entry, so she stays and moves up to row 0.
  server->peer.Send(GS2CProtocol::NotifyUserSocialHistoryInfo,
                    Pack_UserSocialHistoryInfo{{{0, CommonDefines::ESocialType::GiftChip, "fb-robin", tomorrow}}});
  Step(3);
  EXPECT_EQ(TextOf("PanelPopupGiftBox/scriptPopup/0/labelName"), "Marian");
  PressBack();
  Step(2);
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/objMain")) << "the back key closes the friend list, not the mailbox";
  EXPECT_FALSE(IsShown("PanelPopupGiftBox/scriptPopup/goRootCoins"));
}

TEST_F(FriendsJourney, WithTheShippedNetworkEverySocialButtonEndsPolitely) {
  // SignInWithFriends is not called, so the scripted network is never plugged in and the buttons
  // meet the one the game comes with.
  StartOffline();
  UIPopupPanelManager::PlayPopup(&Panel("PanelPopupFacebookGift"));
  Tap("PanelPopupFacebookGift/btnLoginFacebook");
  Run(1);
  EXPECT_TRUE(IsShown("PanelPopupFacebookGift/btnPlayGuest")) << "still there for another try";
  Tap("PanelPopupFacebookGift/btnPlayGuest");
  WaitUntilGone("PanelPopupFacebookGift");

  UIPopupPanelManager::PlayPopup(&Panel("PanelPopupVsFriend"));
  WaitFor("PanelPopupMessage");
  // The message stands over the list and has to be closed first; the list's own explanation must
  // still be there beneath it.
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleNoneMessage"), "None of your friends plays Ravelin yet. Invite them!");
  Tap("PanelPopupMessage/btnTitleNoneOk");
  EXPECT_TRUE(IsShown("PanelPopupVsFriend/objNoFriends")) << "the empty list still says why";
  Run(1);  // the list's own entrance, which the message had stood over
  TakePicture("VsFriendNobody");
  Tap("PanelPopupVsFriend/btnInviteAll");
  Run(1);
  // With nobody to invite, the request must still come to an end, or the loading sign would cover
  // the list for good.
  EXPECT_FALSE(IsShown("PanelPopupVsFriend/loading"));

  // The empty list leads to the friends who could be invited.
  Tap("PanelPopupVsFriend/scriptInvite/btnInvite");
  WaitFor("PanelPopupInviteFriends/btnClose");
  Run(1);
  EXPECT_FALSE(IsShown("PanelPopupInviteFriends/objLoadingIndicatorRoot"));
  EXPECT_TRUE(IsShown("PanelPopupInviteFriends/objNoFriends")) << "an empty list says why";
  EXPECT_FALSE(IsShown("PanelPopupInviteFriends/btnMultiInvite")) << "nobody to invite";
  TakePicture("InviteFriendsNobody");
  Tap("PanelPopupInviteFriends/btnClose");
  WaitUntilGone("PanelPopupInviteFriends");
  EXPECT_TRUE(IsShown("PanelPopupVsFriend/objNoFriends")) << "back on the friends list";
  Tap("PanelPopupVsFriend/btnClose");
  WaitUntilGone("PanelPopupVsFriend");
}

}  // namespace
