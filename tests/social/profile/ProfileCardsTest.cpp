/*
 * Checks two pieces of profile display: the text of a win record, and a card that fills its labels
 * from a UserData. Both tests build their user in memory with UserWith. The first then calls
 * static functions alone, while the second spawns a widget, hands it the user and reads the labels
 * back by id.
 */
#include "social/profile/UIObjectProfileData.h"

#include "core/account/PlayHistory.h"
#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "social/profile/UIObjectProfileSimpleData.h"
#include "support/game/GameDriver.h"

namespace {

class ProfileCardsTest : public GameDriver {
 protected:
  ProfileCardsTest() { StartEmpty(); }

  static std::shared_ptr<UserData> UserWith(std::vector<PlayHistory> histories, std::string facebookId = {}) {
    auto user = std::make_shared<UserData>();
    user->playerData = std::make_shared<Player>();
    user->playerData->SessionID = 42;
    user->playerData->Level = 7;
    user->playerData->FBUserID = std::move(facebookId);
    for (const PlayHistory& history : histories) user->Histories.push_back(std::make_shared<PlayHistory>(history));
    return user;
  }
};

TEST_F(ProfileCardsTest, ARecordReadsWinsOverGamesWithTheShareCutDown) {
  const auto user = UserWith({{._type = 1, .FirstCount = 8, .SecondCount = 3}, {._type = 3, .FirstCount = 1}});
  using Type = Enum_PlayHistoryType;
  // 3 of 8 is 37.5%, so the expected 37 pins cutting down, not rounding. FirstCount holds the
  // games and SecondCount the wins.
  EXPECT_EQ(UIObjectProfileData::RecordText(UIObjectProfileData::GetHistory(user, Type::ScoreCount)), "3/8 (37%)");
  EXPECT_EQ(UIObjectProfileData::RecordText(UIObjectProfileData::GetHistory(user, Type::Rush)), "0/1 (0%)");
  // The user has no history of this type, and the share must still read 0% although there are no
  // games to divide by.
  EXPECT_EQ(UIObjectProfileData::RecordText(UIObjectProfileData::GetHistory(user, Type::Bingo)), "0/0 (0%)");
}

TEST_F(ProfileCardsTest, TheIdLineShowsOnlyForAPlayerLinkedToTheSocialNetwork) {
  auto& card = *Spawn(R"(<Widget component="UIObjectProfileSimpleData">
                           <Label id="labelFacebookID"/><Label id="labelLv"/>
                         </Widget>)")
                    .GetComponent<UIObjectProfileSimpleData>();
  card.SetData(UserWith({}));
  EXPECT_EQ(TextOf("labelFacebookID"), "");
  EXPECT_EQ(TextOf("labelLv"), "7");
  // The linked id decides only whether the line shows; the number in it is the SessionID, 42.
  card.SetData(UserWith({}, "fb-7"));
  EXPECT_EQ(TextOf("labelFacebookID"), "ID : 42");
}

}  // namespace
