/*
 * Checks the popup that lists friends to challenge: paging and pictures over a long list, what
 * closing lets go of, the order of rows and which button a row shows. The names come from the
 * scripted social network and the records from a scripted server that answers in pages of twenty.
 * FriendVsManager holds the rows that the popup draws, so several tests change a row there and
 * then call its callback to have it drawn again.
 */
#include "social/friends/PanelPopupVsFriend.h"

#include <algorithm>
#include <chrono>
#include <ranges>
#include <thread>

#include "core/GlobalData.h"
#include "core/VersionValues.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/Packable.h"
#include "engine/render/Texture.h"
#include "engine/widgets/ScrollView.h"
#include "online/account/AccountNetworkFrame.h"
#include "online/session/MatchNetworkFrame.h"
#include "platform/outside/Outside.h"
#include "shell/startup/WWWManager.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "social/friends/UIObjectVsFriendData.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"
#include "support/game/SocialScript.h"

namespace {

using Row = FriendVsManager::VsFriendData;

class PanelPopupVsFriendTest : public GameDriver {
 protected:
  PanelPopupVsFriendTest() {
    PlugOutside<SocialNetworkService>(social);
    StartEmpty();
    AccountNetworkFrame::Instance().Init();
    MatchNetworkFrame::Instance().Init();
    peer.GoOnline();
    // With zero here the list is not cut short, and the paging test gets all of its 500 friends.
    TestTables::SetConfig("FriendsListMaxCnt", 0);
    // The server answers a page with the records of its twenty friends, in the order of the names.
    peer.On(C2GSProtocol::SocialFriendInfoInPageReq, [this](Message& body) {
      Pack_Int16 page;
      Packable::SetMessage(page, body);
      Pack_SocialFriendInfoInPage answer{.i16PageNum = page.i16Value};
      // Pages count from one, so page 2 covers indices 20 to 39. The minimum keeps a short last
      // page inside the list: with 5 friends, page 1 carries 5 records, and a page past the end
      // would come back empty.
      for (int i = (page.i16Value - 1) * 20; i < std::min<int>(page.i16Value * 20, social->friends.size()); ++i) {
        answer.listSocialFriendInfo.push_back(Record(social->friends[i].id, i));
      }
      ++pagesAsked;
      peer.Send(GS2CProtocol::SocialFriendInfoInPageAck, answer);
    });
  }

  // The fields repeat at different intervals so that the rows are a mixture. Index 21, for
  // example, gets level 11, winning chips of -1 and front session 9, while index 22 gets level 12,
  // winning chips of 22 and front session 0. The index must lie within the network's friends, as
  // the nickname is read from there.
  SocialFriendInfo Record(const std::string& id, int i) const {
    return {.strFBUserID = id,
            .strNickName = social->friends[i].first,
            .i32Level = 10 + i % 20,
            .i64WinningChips = i % 3 == 0 ? -1 : i,
            .strBuildVersion = VersionValues::BuildVersion,
            .i32Revision = 0,
            .i64FrontSessionID = i % 7 == 0 ? 9 : 0};
  }

  // The friends must be in the network before Initiailize, and the two steps give its request time
  // to be answered before the popup opens on the manager's rows.
  void Open(int friends) {
    social->AddFriends(friends);
    FriendVsManager::Instance().Initiailize();
    Step(2);
    UIPopupPanelManager::PlayPopup(&Panel<PanelPopupVsFriend>("PanelPopupVsFriend"));
    WaitFor("PanelPopupVsFriend/btnClose");
  }

  // Real time passes too, for the pictures' web server.
  void Settle(float seconds) {
    (void)RunUntil(
        [] {
          // The condition stays false, so RunUntil goes on for the whole time given, with about a
          // millisecond of real time for each check.
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
          return false;
        },
        seconds);
  }

  // A reference to the manager's own list and not a copy, so a change made through it is a change
  // to the row the popup shows.
  static std::vector<std::shared_ptr<Row>>& Rows() { return FriendVsManager::Instance().m_listFriends; }

  std::shared_ptr<SocialScript> social = std::make_shared<SocialScript>();
  ScriptedPeer peer;
  // Counts requests and not distinct pages. A total of 25 after the scroll, together with a record
  // for every friend, therefore also rules out a page being asked for twice.
  int pagesAsked = 0;
};

TEST_F(PanelPopupVsFriendTest, FiveHundredFriendsPageInWithTheirPicturesAsTheListScrolls) {
  Open(500);
  Settle(1);
  // Opening asks for the first page alone; the other 24 wait until scrolling reaches them.
  EXPECT_EQ(pagesAsked, 1);
  (void)RunUntil([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::ranges::all_of(Rows() | std::views::take(6), [](const auto& row) { return row->tex != nullptr; });
  });
  TakePicture("VsFriendList");
  // A finger's steady scroll, a row at a time, down to the end and back up.
  auto& view = *Shown("PanelPopupVsFriend/scroll").GetComponent<ScrollView>();
  // Both parts are needed: the manager must have reached the last page (500 / 20 = 25), and the
  // last row, index 499 counting from zero, must really be on screen.
  const auto atTheEnd = [this] {
    return FriendVsManager::Instance().CurFriendsPage() == 25 && IsShown("PanelPopupVsFriend/499");
  };
  for (int step = 0; step < 1200 && !atTheEnd(); ++step) {
    // Steps 0 to 504 scroll by 146 one way, steps 505 to 999 go back, and from step 1000 the first
    // direction returns. The loop ends sooner if the end is reached, and its limit of 1,200 steps
    // keeps a stuck list from running forever.
    view.MoveRelative({0, step % 1000 < 505 ? 146.f : -146.f});
    Settle(0.05f);
  }
  EXPECT_EQ(pagesAsked, 25) << "the last page has friends too";
  EXPECT_EQ(FriendVsManager::Instance().FriendOnlineList().size(), 500u);
  const auto count = [](auto has) { return std::ranges::count_if(Rows(), has); };
  const auto hasPicture = [](const auto& row) { return row->tex != nullptr; };
  // Pictures may trail behind the scroll, so they get up to 120 seconds more. The count in the
  // message tells how far they got.
  EXPECT_TRUE(RunUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return count(hasPicture) == 500;
      },
      120))
      << count(hasPicture) << " pictures";
  // The scripted records have levels from 10 to 29, so a level above zero marks a row that its
  // record has reached.
  EXPECT_EQ(count([](const auto& row) { return row->Level > 0; }), 500) << "every friend has the server's record";
}

TEST_F(PanelPopupVsFriendTest, ClosingLetsGoOfEveryPictureOnce) {
  Open(5);
  ASSERT_TRUE(RunUntil([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !Rows().empty() && Rows()[0]->tex;
  })) << "the first friend's picture came";
  // A weak pointer does not keep the texture alive, so it expires exactly when the last owner has
  // let go. A shared pointer held here would defeat the check.
  const std::weak_ptr<Texture> picture = Rows()[0]->tex;
  Tap("PanelPopupVsFriend/btnClose");
  WaitUntilGone("PanelPopupVsFriend");
  Step(2);
  // Taking pictures of the screens keeps what was drawn.
  EXPECT_TRUE(std::getenv("RAVELIN_SCREENS") || picture.expired());
  EXPECT_TRUE(Rows().empty());
}

TEST_F(PanelPopupVsFriendTest, TheOrderIsTheSameWhicheverWayRowsAreCompared) {
  // Offline rows of every kind: compatible or not, cooling down or not, friends who play or not.
  std::vector<Row> rows;
  for (int i = 0; i < 16; ++i) {
    Row row;
    row.strNickName = std::string(1, static_cast<char>('a' + i % 3));
    // The three low bits of i choose the flags: row 5 has an equal build, no cool-down and a
    // friend who plays. Row i + 8 repeats the flags of row i under another initial, since 8 is not
    // a multiple of 3, so names are compared between otherwise equal rows as well. Only row 15
    // differs further, being online.
    row.IsEqualBuildVersion = i & 1;
    row.RequstResetTick = i & 2 ? std::numeric_limits<std::int64_t>::max() : 0;
    row.IsRavelinFriend = i & 4;
    row.IsOnline = i == 15;
    rows.push_back(row);
  }
  // Standard sorting needs a strict order: no row comes before itself, no two rows each come
  // before the other, and if a precedes b and b precedes c, then a precedes c. Sixteen rows are
  // few enough to try every combination.
  for (const Row& a : rows) {
    EXPECT_FALSE(PanelPopupVsFriend::ComesFirst(a, a));
    for (const Row& b : rows) {
      if (!PanelPopupVsFriend::ComesFirst(a, b)) continue;
      EXPECT_FALSE(PanelPopupVsFriend::ComesFirst(b, a));
      for (const Row& c : rows) {
        EXPECT_TRUE(!PanelPopupVsFriend::ComesFirst(b, c) || PanelPopupVsFriend::ComesFirst(a, c));
      }
    }
  }
  // Both rows are offline, named "a" and belong to friends who do not play, so only the build and
  // the cool-down differ. A matching build must outweigh the cool-down.
  Row cooling = rows[3];  // compatible, cooling down
  Row fresh = rows[0];    // not compatible
  EXPECT_TRUE(PanelPopupVsFriend::ComesFirst(cooling, fresh));
}

TEST_F(PanelPopupVsFriendTest, ARowOffersTheChallengeOnlyWhereTheFriendCanPlayIt) {
  Open(2);
  Step(3);
  ASSERT_FALSE(Rows().empty());
  // An hour ahead of the server's time, so the cool-down is still running when the row is drawn.
  const std::int64_t later = GlobalData::Instance().GetServerTime().AddHours(1).Ticks();
  struct Case {
    bool online, sameRevision, sameBuild;
    std::int64_t coolDownEnd;
    const char* shown;
  };
  // The first two cases differ only in being online: another revision rules out the challenge for
  // a friend who is online, but not for one who is offline. Another build rules it out even
  // offline. In the last case all matches and only the cool-down holds the challenge back.
  for (const Case& c : {Case{true, false, true, 0, "BtnNotAble"}, Case{false, false, true, 0, "BtnChallengeOn"},
                        Case{false, true, false, 0, "BtnNotAble"}, Case{true, true, true, later, "BtnChallengeOff"}}) {
    Row& row = *Rows()[0];
    row.IsOnline = c.online;
    row.IsEqualRevision = c.sameRevision;
    row.IsEqualBuildVersion = c.sameBuild;
    row.RequstResetTick = c.coolDownEnd;
    // The fields were set directly, which draws nothing by itself; the callback makes the row take
    // them up.
    row.callback();
    Step(1);
    for (const char* button : {"BtnNotAble", "BtnChallengeOn", "BtnChallengeOff"}) {
      // Compares both ways, so the expected button must show and the other two must be hidden.
      EXPECT_EQ(IsShown(std::string("PanelPopupVsFriend/0/") + button), std::string_view(button) == c.shown)
          << button << " for the case showing " << c.shown << (c.online ? " online" : " offline");
    }
  }
}

TEST_F(PanelPopupVsFriendTest, AFriendWhoDoesNotPlayIsInvitedAgainOnlyAfterTheCoolDown) {
  Open(1);
  Step(3);
  ASSERT_FALSE(Rows().empty());
  Row& row = *Rows()[0];
  row.IsRavelinFriend = false;
  row.callback();
  Step();
  Tap("PanelPopupVsFriend/0/BtnInvite");
  Step(3);
  EXPECT_EQ(social->invitations.size(), 1u);
  EXPECT_EQ(peer.Count(C2GSProtocol::InviteSocialFriendReq), 1) << "the server hears of it";
  EXPECT_TRUE(IsShown("PanelPopupVsFriend/0/BtnInviteOff"));
  EXPECT_FALSE(IsShown("PanelPopupVsFriend/0/BtnInvite"));
  Run(11);  // the cool-down is ten seconds
  row.callback();
  Step();
  EXPECT_TRUE(IsShown("PanelPopupVsFriend/0/BtnInvite"));
}

TEST_F(PanelPopupVsFriendTest, ARowTellsWhenTheFriendWasLastSeen) {
  const DateTime now = GlobalData::Instance().GetServerTime();
  const auto seen = [&](TimeSpan ago) { return UIObjectVsFriendData::LastSeen((now - ago).Ticks()); };
  EXPECT_EQ(seen(TimeSpan(0, 12, 0, 0)), "12h ago");
  // One minute past twelve hours already changes the wording, while exactly twelve hours is still
  // told in hours.
  EXPECT_EQ(seen(TimeSpan(0, 12, 1, 0)), "Today");
  EXPECT_EQ(seen(TimeSpan(3, 0, 0, 0)), "3 days ago");
  EXPECT_EQ(seen(TimeSpan(20, 0, 0, 0)), "A while ago");
  // Zero ticks stand for no known time and give an empty text instead of a very old date.
  EXPECT_EQ(UIObjectVsFriendData::LastSeen(0), "");
}

}  // namespace
