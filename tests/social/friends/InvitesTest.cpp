/*
 * Drives the invitation popup, the gift prompt and the share-reward popup through the running
 * game, with a scripted social network and a scripted server peer in place of real ones. The
 * fixture plugs the network in before the game starts; a test then fills it with people, opens a
 * popup and waits for one of its widgets. Taps and steps move the game on, after which the tests
 * read the popup's rows, what is shown on screen and the invitations the scripted network
 * recorded.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <ranges>
#include <thread>

#include "base/Preferences.h"
#include "core/messages/LoginRecords.h"
#include "engine/widgets/Widget.h"
#include "online/account/AccountNetworkFrame.h"
#include "platform/outside/Outside.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/friends/PanelPopupFacebookGift.h"
#include "social/friends/PanelPopupInviteFriends.h"
#include "social/friends/PanelPopupShareReward.h"
#include "social/friends/PanelPopupVsFriend.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"
#include "support/game/SocialScript.h"

namespace {

class InvitesTest : public GameDriver {
 protected:
  InvitesTest() {
    PlugOutside<SocialNetworkService>(social);
    StartEmpty();
    AccountNetworkFrame::Instance().Init();
    peer.GoOnline();
  }

  // People are added before the popup opens, so that its list can hold them from the start. They
  // add up over calls: OpenInvites(3) followed by OpenInvites(60) leaves 63 in the network, which
  // is why the first test compares with 63 rows.
  PanelPopupInviteFriends& OpenInvites(int others) {
    social->AddOthers(others);
    auto& panel = Panel<PanelPopupInviteFriends>("PanelPopupInviteFriends");
    UIPopupPanelManager::PlayPopup(&panel);
    WaitFor("PanelPopupInviteFriends/btnMultiInvite");
    Step(3);
    return panel;
  }

  std::shared_ptr<SocialScript> social = std::make_shared<SocialScript>();
  ScriptedPeer peer;
};

// A short list makes a popup only as tall as its rows, so that they do not sit over a band of bare paper; a long one
// makes it as tall as the screen allows.
TEST_F(InvitesTest, ThePopupIsAsTallAsItsRowsUpToTheScreen) {
  const auto height = [this](std::string_view path) { return Shown(path).GetComponent<Widget>()->Height(); };
  OpenInvites(3);
  // A row is 120 high, so three rows make a list of exactly 360 with nothing to spare.
  EXPECT_FLOAT_EQ(height("PanelPopupInviteFriends/objList"), 3 * 120);
  const float shortFrame = height("PanelPopupInviteFriends/frame");
  PressBack();
  WaitUntilGone("PanelPopupInviteFriends/btnMultiInvite");
  TestTables::SetConfig("InviteFriendsListCnt", 0);
  OpenInvites(60);
  // The frame has to grow by more than another three rows (360), yet the list must stay below the
  // 7,560 that 63 full rows would take.
  EXPECT_GT(height("PanelPopupInviteFriends/frame"), shortFrame + 3 * 120);
  EXPECT_LT(height("PanelPopupInviteFriends/objList"), 63 * 120) << "the list scrolls";
}

TEST_F(InvitesTest, TheMultiInviteAsksTheFirstFiftyByNameOnce) {
  TestTables::SetConfig("InviteFriendsListCnt", 0);  // as many as the network gives
  auto& panel = OpenInvites(120);
  ASSERT_EQ(panel.Friends().size(), 120u);
  EXPECT_EQ(panel.Friends()[0]->name, "Pal 1");
  EXPECT_FALSE(IsShown("PanelPopupInviteFriends/objNoFriends"));
  // The first rows' pictures come from the pictures' web server, in real time.
  (void)RunUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // RunUntil's result is dropped on purpose: a picture that never comes only leaves a gap in the
    // screenshot and does not fail the test.
    return std::ranges::all_of(panel.Friends() | std::views::take(6),
                               [](const auto& one) { return one->tex != nullptr; });
  });
  TakePicture("InviteFriendsList");
  Tap("PanelPopupInviteFriends/btnMultiInvite");
  Step(3);
  ASSERT_EQ(social->invitations.size(), 1u);
  const auto& asked = social->invitations[0].recipients;
  // Of the 120 friends the single request names fifty, indices 0 to 49, in the order of the list.
  ASSERT_EQ(asked.size(), 50u);
  EXPECT_EQ(asked[0], panel.Friends()[0]->id);
  EXPECT_EQ(asked[49], panel.Friends()[49]->id);
  EXPECT_TRUE(IsShown("PanelPopupInviteFriends/objMultiInvited"));
  EXPECT_FALSE(IsShown("PanelPopupInviteFriends/btnMultiInvite"));
  EXPECT_EQ(CountLogged("token-secret"), 0);
}

TEST_F(InvitesTest, ACancelledMultiInviteShowsNobodyInvitedAfterwards) {
  OpenInvites(3);
  social->inviteAnswer = SocialNetworkService::Result{.isCancelled = true};
  // The cancelled answer is logged as an error, so the expectation is set before the tap that
  // causes it.
  ExpectError("OnCallbackInvite : ");
  Tap("PanelPopupInviteFriends/btnMultiInvite");
  Step(3);
  Tap("PanelPopupInviteFriends/btnClose");
  WaitUntilGone("PanelPopupInviteFriends");
  UIPopupPanelManager::PlayPopup(&Panel<PanelPopupInviteFriends>("PanelPopupInviteFriends"));
  WaitFor("PanelPopupInviteFriends/btnClose");
  // The popup is opened a second time here: the cancelled attempt must leave no mark of success,
  // but the offer itself is used up.
  EXPECT_FALSE(IsShown("PanelPopupInviteFriends/objMultiInvited"));
  EXPECT_FALSE(IsShown("PanelPopupInviteFriends/btnMultiInvite")) << "offered once";
}

TEST_F(InvitesTest, OneInvitationAtATimeAndTheRowRemembersIt) {
  auto& panel = OpenInvites(3);
  panel.OnClickInvite(panel.Friends()[0]->id);
  // No step runs between the two clicks, so the first answer cannot have arrived yet. The second
  // click is dropped and not queued: one invitation is recorded and the second friend can still be
  // asked.
  panel.OnClickInvite(panel.Friends()[1]->id);  // while the first is pending
  Step(3);
  ASSERT_EQ(social->invitations.size(), 1u);
  EXPECT_FALSE(panel.Friends()[0]->is_sendable);
  EXPECT_TRUE(panel.Friends()[1]->is_sendable);
  EXPECT_TRUE(IsShown("PanelPopupInviteFriends/0/objCantInvite"));
}

TEST_F(InvitesTest, TheGiftPromptRemembersItWasShownAndClosesForAGuest) {
  auto& gift = Panel<PanelPopupFacebookGift>("PanelPopupFacebookGift");
  UIPopupPanelManager::PlayPopup(&gift);
  WaitFor("PanelPopupFacebookGift/btnPlayGuest");
  // Showing the prompt is enough to store the key; no button has been tapped yet.
  EXPECT_TRUE(Preferences::HasKey("faceboook_login_popup"));
  // A failed attach raises the message popup, titled with the error's name. It has to be dismissed
  // first, so that the Back press afterwards reaches the gift prompt.
  peer.Send(GS2CProtocol::AccountAttachResult, Pack_AttachResult{.code = ErrCode::UnknownError});
  WaitFor("PanelPopupNetMsg");
  EXPECT_EQ(TextOf("PanelPopupNetMsg/labelTitleMessage"), "UnknownError");
  Tap("PanelPopupNetMsg/btnTitleOk");
  WaitUntilGone("PanelPopupNetMsg");
  PressBack();
  WaitUntilGone("PanelPopupFacebookGift");
}

TEST_F(InvitesTest, TheShareRewardShowsTheRewardOfAShare) {
  UIPopupPanelManager::PlayPopup(&Panel<PanelPopupShareReward>("PanelPopupShareReward"));
  WaitFor("PanelPopupShareReward/btnOk");
  EXPECT_NE(TextOf("PanelPopupShareReward/labelReward"), "");
  Run(1);
  TakePicture("PanelPopupShareReward");
  PressBack();
  WaitUntilGone("PanelPopupShareReward");
}

}  // namespace
