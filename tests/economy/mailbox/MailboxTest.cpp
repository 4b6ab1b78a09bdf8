/*
 * Drives the mailbox popup from the lobby against a scripted server that sends gifts and answers
 * when one is collected. A test calls Arrive first, since that signs in and installs the answers,
 * then Send to put gifts on the device, then OpenMailbox to build the rows. Tapping a row's button
 * sends the request, and the scripted answer removes the row and opens a reward or message popup.
 * Rows are addressed by their place on the page, counted from 0, so the numbers shift when a gift
 * is taken away.
 */
#include "base/Clock.h"
#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/SocialRecords.h"
#include "core/tables/CellText.h"
#include "economy/mailbox/PanelPopupMailBox.h"
#include "play/phases/PhaseManager.h"
#include "shell/ui/PopupUI.h"
#include "support/game/VersusDriver.h"

namespace {

namespace From = C2GSProtocol;
namespace To = GS2CProtocol;
using CommonDefines::EPlayerStat;
using CommonDefines::ESocialType;

// Clock ticks run at 10,000,000 a second, so an hour is 3,600 × 10,000,000 = 36,000,000,000.
constexpr std::int64_t kHour = 36'000'000'000;
constexpr int kFreeSpinTicket = 6001;

// Signed in over the socket; the server keeps the gifts, hands the rewards of one that is collected, and refuses
// one that has run out.
class MailboxTest : public VersusDriver {
 protected:
  // Must run before Send and before any tap on a gift: the server's peer is used here only once
  // signing in is done, and the two handlers below are what answers the collecting requests.
  void Arrive() {
    SignInAndReachLobby();
    // The versus lobby is not built yet: the hub, with the same bottom bar, stands in for it.
    PhaseManager::Required().ChangePhase(CommonDefines::Phase::SingleSelect);
    WaitFor("PanelSingleSelect");
    // The answer is worked out from the device's own gift list, so the gift must still be in
    // GlobalData when the request arrives. An id that is not found is answered like an expired
    // gift.
    server->peer.On(From::RecvGift, [this](Message& body) {
      const std::int64_t id = PacketConverter::ToPacket<Pack_Int64>(body).bigInt;
      Pack_RewardItems answer{.rewardID = id};
      const auto gift = std::ranges::find(GlobalData::Instance().GiftData().list, id, &GiftInfo::id);
      if (gift == GlobalData::Instance().GiftData().list.end() || IsOver(gift->expireDateTicks)) {
        answer.errCode = ErrCode::GiftHasExpired;
      } else {
        // The answer carries the gift's own amounts, and a zero amount is left out so that no
        // empty reward is announced.
        if (gift->chip > 0) answer.DicUpdatePlayerStat[EPlayerStat::Chip] = gift->chip;
        if (gift->cash > 0) answer.DicUpdatePlayerStat[EPlayerStat::Cash] = gift->cash;
        // The text pairs item ids with counts: "2001,2" becomes item 2001 with a count of 2. When
        // no pairs come back, the answer names no items.
        if (const auto items = CommonDefines::GetItemIDandCounts(gift->itemTableIdAndCounts)) {
          for (const auto& [item, count] : *items) answer.DicUpdateItemAmount[item] = count;
        }
      }
      server->peer.Send(To::RecvGiftResult, answer);
    });
    // Accepts each friend gift or request and echoes its id, so that the device can tell which row
    // was answered. A test that needs a refusal registers its own handler for the same message
    // later.
    server->peer.On(From::RecvSocialGiftReq, [this](Message& body) {
      server->peer.Send(
          To::RecvSocialGiftAck,
          Pack_ResultRecvSocialGift{ErrCode::ErrorNone, PacketConverter::ToPacket<Pack_Int64>(body).bigInt});
    });
  }

  // Zero ticks mean that the gift never runs out. The comparison is strict, so a gift whose last
  // tick is now still counts as good.
  static bool IsOver(std::int64_t ticks) { return ticks != 0 && ticks < Clock::UtcNow().Ticks(); }
  static std::int64_t HoursAgo(int hours) { return Clock::UtcNow().Ticks() - hours * kHour; }
  static std::int64_t HoursOn(int hours) { return Clock::UtcNow().Ticks() + hours * kHour; }

  // Server gifts and friends' gifts travel in separate messages. The first is sent even when its
  // list is empty, the second only when there is something in it. The short run afterwards lets
  // both arrive before the mailbox is opened.
  void Send(std::vector<GiftInfo> gifts, std::vector<UserSocialGiftInfo> fromFriends = {}) {
    server->peer.Send(To::GiftInfos, Pack_Gift{std::move(gifts)});
    if (!fromFriends.empty()) server->peer.Send(To::NotifyUserSocialGiftInfo, Pack_UserSocialGiftInfo{fromFriends});
    Run(0.2f);
  }

  // Waits for the panel and then half a second more, so that taps and pictures meet a popup that
  // has settled.
  void OpenMailbox() {
    Tap("btnMail");
    WaitFor("PanelPopupGiftBox");
    Run(0.5f);
  }

  // The panel is registered under a name that differs from its class, so lookups must use
  // "PanelPopupGiftBox". It has to be open, as the pointer is dereferenced at once.
  static PanelPopupMailBox& Mailbox() { return *PopupUI::Instance().GetPanel<PanelPopupMailBox>("PanelPopupGiftBox"); }

  // The button is looked up under its popup's name, because other open panels may have a button of
  // the same name. Waiting until the popup is gone keeps the next tap from landing on it.
  void Dismiss(const char* popup, const char* button) {
    WaitFor(popup);
    Tap(Format("{0}/{1}", popup, button));
    WaitUntilGone(popup);
  }
};

TEST_F(MailboxTest, AnEmptyMailboxSaysSo) {
  Arrive();
  OpenMailbox();
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/objEmptyNoti"));
  EXPECT_FALSE(IsShown("PanelPopupGiftBox/badge"));
  TakePicture("MailboxEmpty");
  // The empty notice belongs to the inbox tab, so switching to the friends tab must hide it even
  // though there are still no gifts.
  Tap("PanelPopupGiftBox/btnFriendsGift");
  Run(0.5f);
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/objFriendsRoot"));
  EXPECT_FALSE(IsShown("PanelPopupGiftBox/objEmptyNoti"));
  TakePicture("MailboxFriends");

  Tap("PanelPopupGiftBox/btnHome");
  WaitUntilGone("PanelPopupGiftBox");
  EXPECT_TRUE(IsShown("PanelSingleSelect"));
  // Left on the friends tab, it opens on the inbox again, and the empty inbox still says so.
  OpenMailbox();
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/objInBoxRoot"));
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/objEmptyNoti"));
  PressBack();
  WaitUntilGone("PanelPopupGiftBox");
}

// The ages are mixed on purpose. Friends' entries are 1 h (Bo) and 20 h (Ann) old, server gifts 2
// h, 10 h and 30 h. Sorting by age alone would put Ann fourth; grouping puts her second, ahead of
// each server gift. Ann's gift and one from the server also share the id 1, and both must get a
// row.
TEST_F(MailboxTest, FriendsComeFirstAndEachGroupShowsItsNewestFirst) {
  Arrive();
  Send({GiftInfo{.id = 1, .chip = 300, .description = "MailBox_GiftWelcome", .createDateTicks = HoursAgo(30)},
        GiftInfo{.id = 2,
                 .itemTableIdAndCounts = "2001,2",
                 .cash = 5,
                 .chip = 200,
                 .description = "MailBox_GiftCompensation|3|x",  // {0} is the second field alone
                 .createDateTicks = HoursAgo(2),
                 .expireDateTicks = HoursOn(50)},
        GiftInfo{.id = 3, .stamina = 2, .description = "A note without a term", .createDateTicks = HoursAgo(10)}},
       {UserSocialGiftInfo{.i64GiftID = 1,
                           .strSenderFBID = "fb-ann",
                           .strSenderNickName = "Ann",
                           .eSocialType = ESocialType::GiftChip,
                           .i32RewardChip = 80,
                           .strDescriptionKey = "MailBox_FriendGiftChip",
                           .i64CreateTimeTicks = HoursAgo(20),
                           .i64ExpireTimeTicks = HoursOn(3)},
        UserSocialGiftInfo{.i64GiftID = 7,
                           .strSenderFBID = "fb-bo",
                           .strSenderNickName = "Bo",
                           .eSocialType = ESocialType::RequestChip,
                           .strDescriptionKey = "MailBox_FriendRequestChip",
                           .i64CreateTimeTicks = HoursAgo(1)}});
  OpenMailbox();
  std::vector<std::string> order;
  // Nickname and id together identify a row, since ids repeat between the two groups. Gifts from
  // the server carry the game's own name as their sender.
  for (const auto& item : Mailbox().Items()) order.push_back(item->GetSenderNick() + Format("{0}", item->GetID()));
  EXPECT_EQ(order, (std::vector<std::string>{"Bo7", "Ann1", "Brackwell2", "Brackwell3", "Brackwell1"}));
  EXPECT_EQ(TextOf("PanelPopupGiftBox/badge"), "5");
  // The description is split at the bars: the first field is the text's key and the 3 fills its
  // placeholder, giving "3 days". The trailing x must not show up anywhere.
  EXPECT_EQ(TextOf("PanelPopupGiftBox/2/labelMsg"),
            "Sorry for the wait, archer. 3 days of trouble deserve a thank-you.");
  EXPECT_EQ(TextOf("PanelPopupGiftBox/3/labelMsg"), "A note without a term") << "no term: as it stands";
  // Row 4 is the welcome gift, sent without an expiry, so its ticks are 0 and it never runs out.
  EXPECT_EQ(TextOf("PanelPopupGiftBox/4/labelRemainTime"), "Permanent");
  EXPECT_EQ(TextOf("PanelPopupGiftBox/1/labelMsg"), "Ann sent you free chips!");
  EXPECT_EQ(TextOf("PanelPopupGiftBox/0/btnGet"), "Send") << "a request is answered, not collected";
  // Row 2 holds chips, cash and an item and so needs the icon list. Row 3 holds stamina alone and
  // uses the single icon.
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/2/rewardIcons")) << "several rewards show as icons";
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/3/rewardIcon"));
  EXPECT_FALSE(IsShown("PanelPopupGiftBox/objShortNoti")) << "a full page has no room for it";
  TakePicture("MailboxGifts");

  // Index 1 is the second gift as sent, not the second on the page: the stored list keeps the
  // order of arrival, and the sorting shows only in the rows.
  const auto rewards = PanelPopupMailBox::CalcRewards(GlobalData::Instance().GiftData().list[1]);
  std::vector<Enum_ItemType> kinds;
  for (const RewardData& reward : rewards) kinds.push_back(reward.type);
  EXPECT_EQ(kinds,
            (std::vector<Enum_ItemType>{Enum_ItemType::Cash, Enum_ItemType::ConsumableItem, Enum_ItemType::Chip}))
      << "cash 20, the consumable 30 and its effect, chips 40";
}

TEST_F(MailboxTest, GiftsAreCollectedOneByOneAndTheirRewardsShown) {
  Arrive();
  Send({GiftInfo{.id = 1, .chip = 300, .description = "MailBox_GiftWelcome", .createDateTicks = HoursAgo(3)},
        GiftInfo{.id = 2,
                 .itemTableIdAndCounts = "2001,2",
                 .cash = 5,
                 .description = "MailBox_GiftEvent",
                 .createDateTicks = HoursAgo(1)}});
  OpenMailbox();
  // Two rows leave most of the page to a word on where gifts come from, below them.
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/objShortNoti"));
  // Screen y shrinks down the page, so lying below means a smaller value. The notice must start
  // more than 2 × 92 = 184 under the second row.
  EXPECT_LT(PointOf("PanelPopupGiftBox/objShortNoti").y, PointOf("PanelPopupGiftBox/1").y - 92 * 2);

  Tap("PanelPopupGiftBox/0/btnGet");  // the newest: cash and wind breakers, together
  Dismiss("PanelPopupItemList", "btnClose");
  // The collected row is gone and the older gift has moved up to row 0, which is why the next tap
  // uses the same path.
  EXPECT_EQ(Mailbox().Items().size(), 1u);
  EXPECT_EQ(TextOf("PanelPopupGiftBox/badge"), "1");
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/objShortNoti"));

  Tap("PanelPopupGiftBox/0/btnGet");
  // A gift with one reward opens PanelPopupItem, whereas the one before, with cash and items,
  // opened the list popup.
  WaitFor("PanelPopupItem");
  Run(0.5f);
  TakePicture("MailboxCollected");
  EXPECT_TRUE(Mailbox().Items().empty());
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/objEmptyNoti"));
  EXPECT_FALSE(IsShown("PanelPopupGiftBox/objShortNoti")) << "the empty inbox says it alone";
}

TEST_F(MailboxTest, AGiftThatRunsOutTurnsRedAndCanNoLongerBeCollected) {
  // Made virtual before anything reads the time, so that the Advance below moves the device's
  // clock and the server's expiry check together.
  Clock::SetVirtual(Clock::UtcNow());
  Arrive();
  Send({GiftInfo{.id = 4,
                 .chip = 100,
                 .description = "MailBox_GiftEvent",
                 .createDateTicks = HoursAgo(1),
                 .expireDateTicks = Clock::UtcNow().Ticks() + 5 * 10'000'000}});
  OpenMailbox();
  // Only the minutes are compared, because the seconds depend on how long the popup took to open.
  EXPECT_EQ(TextOf("PanelPopupGiftBox/0/labelRemainTime").substr(0, 5), "0min ");
  // The gift lasts 5 seconds, so moving 6 ahead passes its end. The run that follows gives the row
  // time to refresh its label.
  Clock::Advance(TimeSpan(0, 0, 6));
  Run(1.5f);
  EXPECT_EQ(TextOf("PanelPopupGiftBox/0/labelRemainTime"), "Expired");
  TakePicture("MailboxExpired");

  // The refusal is logged as an error, so it has to be allowed before the tap that causes it. The
  // button still sends its request on an expired row, and the scripted server is the one that
  // refuses.
  AllowError("OnRecvGiftResult");
  Tap("PanelPopupGiftBox/0/btnGet");
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleMessage"), "This gift has expired, so it can no longer be collected.");
  EXPECT_TRUE(Mailbox().Items().empty()) << "the server's refusal takes it away";
}

// Both gifts have the id 9, so the answer must be matched by kind as well as by id, or the wrong
// row would vanish. The amount shown is 50 from the reward table, not the 80 written in the
// friend's message.
TEST_F(MailboxTest, AFriendsGiftPaysTheConfiguredChipsEvenBesideAServerGiftOfTheSameId) {
  Arrive();
  Send({GiftInfo{.id = 9, .cash = 40, .description = "MailBox_GiftEvent", .createDateTicks = HoursAgo(1)}},
       {UserSocialGiftInfo{.i64GiftID = 9,
                           .strSenderFBID = "fb-ann",
                           .strSenderNickName = "Ann",
                           .eSocialType = ESocialType::GiftChip,
                           .i32RewardChip = 80,
                           .strDescriptionKey = "MailBox_FriendGiftChip",
                           .i64CreateTimeTicks = HoursAgo(2)}});
  OpenMailbox();
  // The friend's gift is an hour older than the server's and still comes first, so row 0 is the
  // one to tap.
  ASSERT_EQ(Mailbox().Items().front()->type, MailboxType::FriendGift);
  Tap("PanelPopupGiftBox/0/btnGet");
  WaitFor("PanelPopupItem");
  EXPECT_NE(TextOf("PanelPopupItem/desc").find("50"), std::string::npos) << "the reward row of RewardForCoinPresent";
  EXPECT_EQ(Mailbox().Items().size(), 1u);
  EXPECT_EQ(Mailbox().Items().front()->type, MailboxType::Mail) << "the server's gift of the same id stays";
}

TEST_F(MailboxTest, AFriendsRequestForCoinsIsAnsweredOnceAndThenWaitsForTheFriendsCooldown) {
  Arrive();
  // Builds requests from the same friend that differ only in their id, so that answering the first
  // leaves a second one to try.
  const auto request = [](std::int64_t id) {
    return UserSocialGiftInfo{.i64GiftID = id,
                              .strSenderFBID = "fb-bo",
                              .strSenderNickName = "Bo",
                              .eSocialType = ESocialType::RequestChip,
                              .strDescriptionKey = "MailBox_FriendRequestChip",
                              .i64CreateTimeTicks = HoursAgo(1)};
  };
  Send({}, {request(7), request(8)});
  OpenMailbox();
  Tap("PanelPopupGiftBox/0/btnGet");
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitle"), "Chips sent!");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleMessage"), "You sent 50 chips to Bo.")
      << "the reward row of RewardForCoinPresent";
  Tap("PanelPopupMessage/btnTitleOk");
  WaitUntilGone("PanelPopupMessage");

  // The server refuses the second one: Bo was sent chips lately, and can be sent more in two hours.
  server->peer.Send(To::NotifyUserSocialHistoryInfo,
                    Pack_UserSocialHistoryInfo{{UserSocialHistoryInfo{.eSocialType = ESocialType::GiftChipByRequest,
                                                                      .strFriendFBID = "fb-bo",
                                                                      .i64ResetCoolTimeTicks = HoursOn(2)}}});
  // Takes the place of the handler from Arrive, so from here on each answer to a friend is
  // refused.
  server->peer.On(From::RecvSocialGiftReq, [this](Message& body) {
    server->peer.Send(To::RecvSocialGiftAck,
                      Pack_ResultRecvSocialGift{ErrCode::Social_Error_SocialGift_Already_Gift_Chip,
                                                PacketConverter::ToPacket<Pack_Int64>(body).bigInt});
  });
  AllowError("Social_Error_SocialGift_Already_Gift_Chip");
  // The history must reach the device before the tap, because the message takes the remaining time
  // from the friend's reset time.
  Run(0.2f);
  Tap("PanelPopupGiftBox/0/btnGet");
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(TextOf("PanelPopupMessage/labelTitle"), "Already sent");
  // The reset was set two hours ahead and a little time has passed since, so 1h 59min is left. The
  // rest of the text changes with the moment and is not compared.
  EXPECT_THAT(TextOf("PanelPopupMessage/labelTitleMessage"),
              testing::StartsWith("You have already sent chips to Bo.\nYou can send again in 1h 59min"));
}

TEST_F(MailboxTest, ASpinTicketOpensTheWheels) {
  Arrive();
  Send({GiftInfo{.id = 5,
                 .itemTableIdAndCounts = Format("{0},1", kFreeSpinTicket),
                 .description = "MailBox_GiftEvent",
                 .createDateTicks = HoursAgo(1)}});
  OpenMailbox();
  // A lone ticket is shown as text with its count, not as an icon. Confirming the message after
  // collecting leads straight to the wheel popup.
  EXPECT_TRUE(IsShown("PanelPopupGiftBox/0/rewardText"));
  EXPECT_EQ(TextOf("PanelPopupGiftBox/0/labelData"), "Free Spin x 1");
  Tap("PanelPopupGiftBox/0/btnGet");
  WaitFor("PanelPopupMessage");
  Tap("PanelPopupMessage/btnTitleOk");
  WaitFor("PanelPopupRoulette");
}

}  // namespace
