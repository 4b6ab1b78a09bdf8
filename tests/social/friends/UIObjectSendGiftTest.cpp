/*
 * Tests the list for sending coins to friends or requesting them, and the picture of a single row.
 * The fixture gives the scripted network 25 friends, files them on two pages in FriendVsManager
 * and spawns the list, which fills when a test calls Activate with a send type. Friends whose
 * cool-down for that type is in GlobalData's history are left out, so the tests set the cool-downs
 * before they activate the list.
 */
#include "social/friends/UIObjectSendGift.h"

#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/Packable.h"
#include "core/messages/SocialRecords.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"
#include "online/account/AccountNetworkFrame.h"
#include "platform/outside/Outside.h"
#include "social/friends/FriendVsManager.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"
#include "support/game/SocialScript.h"

namespace {

using CommonDefines::ESocialType;
using testing::ElementsAre;

class UIObjectSendGiftTest : public GameDriver {
 protected:
  UIObjectSendGiftTest() {
    PlugOutside<SocialNetworkService>(social);
    StartEmpty();
    AccountNetworkFrame::Instance().Init();
    peer.GoOnline();
    social->AddFriends(25);
    FriendVsManager::Instance().Initiailize();
    Step(2);
    // The server's pages of records, the first twenty and the last five.
    for (int i = 0; i < 25; ++i) {
      // Integer division gives the page: friends 0 to 19 land on page 1 and friends 20 to 24 on
      // page 2.
      FriendVsManager::Instance().UpdateRavelinFriendList({.strFBUserID = social->friends[i].id},
                                                          static_cast<std::int16_t>(i / 20 + 1));
    }
    // Inactive nodes are searched too, since the list need not be active before Activate is
    // called.
    gift = Spawn("<UIRoot><SendGift/></UIRoot>").GetComponentInChildren<UIObjectSendGift>(Include::Inactive);
  }

  // Sent to these friends not long ago.
  static void CoolDown(int from, int to, ESocialType type = ESocialType::GiftChip) {
    std::vector<UserSocialHistoryInfo> history;
    const std::int64_t later = GlobalData::Instance().GetServerTime().AddDays(1).Ticks();
    for (int i = from; i < to; ++i) history.push_back({0, type, "fb" + std::to_string(i + 1), later});
    GlobalData::Instance().AddSocialHistory(history);
  }

  // Keeps the order of the entries, so a comparison checks the order as well as who is listed.
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& entry : gift->Entries()) ids.push_back(entry->fbid);
    return ids;
  }

  std::shared_ptr<SocialScript> social = std::make_shared<SocialScript>();
  ScriptedPeer peer;
  UIObjectSendGift* gift = nullptr;
};

TEST_F(UIObjectSendGiftTest, AFirstPageOnCoolDownMovesOnAndTheButtonsFollowTheLaterPage) {
  CoolDown(0, 20);
  gift->Activate(UIObjectSendGift::SendType::SendCoins);
  Step(3);
  // All twenty friends of page 1 are cooling down, which would leave the list empty; it must go on
  // to page 2 by itself.
  EXPECT_THAT(Ids(), ElementsAre("fb21", "fb22", "fb23", "fb24", "fb25"));
  EXPECT_TRUE(gift->Entries()[0]->is_Checked) << "select-all is on";
  TakePicture("SendGift");
  EXPECT_TRUE(IsShown("SendGift/btnSend"));
  EXPECT_TRUE(IsShown("SendGift/btnSelectAll"));
  EXPECT_FALSE(IsShown("SendGift/labelEmptyToSend"));
}

TEST_F(UIObjectSendGiftTest, SendingGoesToTheCheckedFriendsInListOrder) {
  // Leaves "fb1" to "fb5", so the rows 0, 2 and 4 tapped below are "fb1", "fb3" and "fb5".
  CoolDown(5, 25);
  gift->Activate(UIObjectSendGift::SendType::SendCoins);
  Step(3);
  ASSERT_EQ(gift->Entries().size(), 5u);
  // Select-all starts on, so one tap clears every row, and the send button goes away with nobody
  // checked.
  Tap("SendGift/btnSelectAll");  // all off
  EXPECT_FALSE(IsShown("SendGift/btnSend"));
  for (const char* row : {"SendGift/0/check", "SendGift/2/check", "SendGift/4/check"}) Tap(row);
  Tap("SendGift/btnSend");
  Step(2);
  Pack_ListString sent;
  for (const auto& request : peer.Requests()) {
    if (request.command != C2GSProtocol::GiftChipToSocialFriendReq) continue;
    // Unpacking works on a copy of the body, which leaves the peer's own record of the request as
    // it was.
    Message body = request.body;
    Packable::SetMessage(sent, body);
  }
  EXPECT_THAT(sent.listString, ElementsAre("fb1", "fb3", "fb5"));
}

TEST_F(UIObjectSendGiftTest, SelectAllFollowsTheRowsAndStartsOnAtEachOpening) {
  CoolDown(5, 25);
  gift->Activate(UIObjectSendGift::SendType::SendCoins);
  Step(3);
  const auto selectAll = [this] { return IsShown("SendGift/objSelectAllEnabled"); };
  EXPECT_TRUE(selectAll());
  Tap("SendGift/1/check");
  EXPECT_FALSE(selectAll());
  Tap("SendGift/1/check");
  EXPECT_TRUE(selectAll()) << "no row is left unchecked";
  // The list is closed with a row unchecked and select-all off, so the next opening has to reset
  // both.
  Tap("SendGift/2/check");
  Tap("SendGift/btnClose");
  gift->Activate(UIObjectSendGift::SendType::SendCoins);
  Step(3);
  EXPECT_TRUE(selectAll());
  EXPECT_TRUE(std::ranges::all_of(gift->Entries(), [](const auto& entry) { return entry->is_Checked; }));
}

TEST_F(UIObjectSendGiftTest, AHistoryOfTheOtherKindLeavesTheListAndEveryoneOnCoolDownSaysSo) {
  CoolDown(0, 25, ESocialType::RequestChip);
  gift->Activate(UIObjectSendGift::SendType::SendCoins);
  Step(3);
  // Cool-downs for requesting do not touch sending. Nobody is left out, and the count is 20 and
  // not 25 because only one page is loaded.
  EXPECT_EQ(gift->Entries().size(), 20u) << "the first page";
  // The list is switched off before it is opened for the other kind. For requests all 25 friends
  // are cooling down, so neither page has anyone to offer.
  gift->Activate(UIObjectSendGift::SendType::None);
  gift->Activate(UIObjectSendGift::SendType::RequestCoins);
  Step(3);
  EXPECT_TRUE(gift->Entries().empty());
  EXPECT_TRUE(IsShown("SendGift/labelEmptyToSend"));
  EXPECT_FALSE(IsShown("SendGift/btnSend"));
  EXPECT_FALSE(IsShown("SendGift/btnSelectAll") || IsShown("SendGift/labelUnableSelectAll")) << "nobody to select";
  TakePicture("SendGiftNobodyLeft");
}

TEST_F(UIObjectSendGiftTest, ALateFriendsPictureDoesNotLandOnARecycledRow) {
  auto& row = *Spawn("<FriendGiftRow/>").GetComponent<UIObjectFriendGiftData>();
  const Picture& picture = *row.Node().GetComponentInChildren<Picture>();
  row.SetData(UIObjectFriendGiftData::FriendGiftData::GetEmpty("fb1", "Ann", false));
  // No step runs between the two calls, so the row changes friends while the first picture is
  // still outstanding.
  row.SetData(UIObjectFriendGiftData::FriendGiftData::GetEmpty("fb2", "Bob", false));  // fb1's is on its way already
  const auto waiting = picture.GetTexture();
  EXPECT_EQ(waiting, nullptr) << "the drawn stand-in behind shows until the picture comes";
  // One step lets the picture of "fb1" come in, and the row must pass it over. The three further
  // steps then bring the one for "fb2".
  Step();
  EXPECT_EQ(picture.GetTexture(), waiting) << "fb1's picture arrived for a row that shows fb2";
  Step(3);
  EXPECT_NE(picture.GetTexture(), waiting) << "fb2's own";
}

}  // namespace
