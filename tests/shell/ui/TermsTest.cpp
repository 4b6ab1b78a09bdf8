#include <gmock/gmock.h>

#include "engine/widgets/Localization.h"
#include "support/game/GameDriver.h"

namespace {

class TermsTest : public GameDriver {};

// One thing bears one word on every screen: chips are never coins, durability is never strength, and the end of the
// lessons speaks of the last one, the second finger, not of the wind.
TEST_F(TermsTest, OneThingHasOneWord) {
  StartEmpty();
  const struct {
    const char* term;
    const char* says;
    const char* never;
  } cases[] = {
      {"MailBox_SendCoins", "chips", "coin"},         {"MailBox_RequestCoins", "chips", "coin"},
      {"MailBox_FriendsInfo", "chips", "coin"},       {"MailBox_FriendGiftChip", "chips", "coin"},
      {"Coin_Reply_Success02", "chips", "coin"},      {"Shop_Repair_Durability", "Durability", "Strength"},
      {"Shop_Repair_Info", "durability", "strength"}, {"Tutorial_DoneBody", "second finger", "wind"},
  };
  for (const auto& each : cases) {
    const std::string text = Localization::Get(each.term);
    EXPECT_THAT(text, testing::HasSubstr(each.says)) << each.term;
    EXPECT_THAT(text, testing::Not(testing::HasSubstr(each.never))) << each.term;
  }
}

}  // namespace
