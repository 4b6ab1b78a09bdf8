/*
 * Checks the tutorial's bookkeeping: the step kept on the account server, the marks kept in local
 * data, and the settings that are read from the config table. The step tests go through the test
 * server, whose list of requests shows whether a call reached it or was settled locally. The other
 * tests start from an empty state and change one mark or setting at a time.
 */
#include "play/phases/TutorialManager.h"

#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/AccountManager.h"
#include "online/account/AccountDriver.h"
#include "support/core/TestTables.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = TutorialManager::Type;

class TutorialManagerTest : public AccountDriver {
 protected:
  static TutorialManager& Tutorial() { return TutorialManager::Instance(); }
};

TEST_F(TutorialManagerTest, TheStepIsStoredOnlyWhileItIsNeededAndCanBe) {
  SignIn();
  GlobalData& global = GlobalData::Instance();
  AccountManager& account = AccountManager::Instance();

  server.Watch();
  ASSERT_EQ(account.CurrentTutorialStep, 0);
  EXPECT_TRUE(Tutorial().TryNextTutorialStep());
  EXPECT_EQ(server.Account().TutorialStep, 1);
  EXPECT_THAT(server.Requests(), ElementsAre("ChangeTutorialStep"));

  // Watching anew has to drop the request made above, because the list is expected to be empty
  // after the next two calls.
  server.Watch();
  account.CurrentTutorialStep = 3;
  // True means that the tutorial may go on, not that something was stored: step 3 and the offline
  // choice both give true without a request.
  EXPECT_TRUE(Tutorial().TryNextTutorialStep()) << "done already";
  account.CurrentTutorialStep = 0;
  global.game_mode2 = CommonDefines::GameMode::Offline;
  EXPECT_TRUE(Tutorial().TryNextTutorialStep()) << "after the offline choice nothing can be stored";
  EXPECT_EQ(account.CurrentTutorialStep, 0);
  EXPECT_THAT(server.Requests(), IsEmpty());

  // With the mode still Offline the call would return true before it asked the server, and the
  // refusal would never be met.
  global.game_mode2 = CommonDefines::GameMode::None;
  server.Fail(0, TestAccountServer::Fault::Refused);
  AllowError("ChangeTutorialStep");
  EXPECT_FALSE(Tutorial().TryNextTutorialStep());
  // A refused request must leave the local step where it was, so that it doesn't run ahead of the
  // server's.
  EXPECT_EQ(account.CurrentTutorialStep, 0);
}

TEST_F(TutorialManagerTest, EachLessonHasItsOwnMarkAndNoneHasNone) {
  StartEmpty();
  using enum LocalData::DataType;
  const std::pair<Type, LocalData::DataType> marks[] = {
      {Type::Init, TutorialComplete},
      {Type::Equipment, TutorialEquipComplete},
      {Type::IngameEquip, tutorial_ingame_Equip},
      {Type::IngameConsumableItem1, tutorial_ingame_Item1},
      {Type::IngameConsumableItem2, tutorial_ingame_Item2},
      {Type::IngameBingo, tutorial_ingame_Bingo},
  };
  // None has to come first, while no mark is set. After the loop that completes the lessons, a
  // stray write could no longer be told from a proper one.
  Tutorial().CompleteTutorial(Type::None);
  for (const auto& [type, mark] : marks) EXPECT_FALSE(LocalData::HasKey(mark)) << EnumName(type);
  for (const auto& [type, mark] : marks) {
    Tutorial().CompleteTutorial(type);
    EXPECT_TRUE(LocalData::LoadBool(mark)) << EnumName(type);
  }
}

TEST_F(TutorialManagerTest, AMissingSettingFallsBackWithItsOwnError) {
  StartEmpty();
  // Each getter is wrapped to return float so that whole numbers and wind powers fit one column.
  // The largest fallback, 50000, is still exact in a float, so comparing with EXPECT_EQ is sound.
  const struct {
    const char* key;
    float (*read)();
    float fallback;
    const char* error;
  } settings[] = {
      {"TutorialPvPID", [] { return float(Tutorial().GetTutorialPvPID()); }, 2, "Not Exist Tutorial PvP ID "},
      {"TutorialFieldID", [] { return float(Tutorial().GetTutorialFieldID()); }, 0, "Not Exist Tutorial Field ID "},
      {"TutorialWindPower", [] { return Tutorial().GetTutorialWindPower(); }, 10, "Not Exist Tutorial Wind Power"},
      {"TutorialWindPower2", [] { return Tutorial().GetTutorialWindPower2(); }, 10, "Not Exist Tutorial Wind Power2"},
      {"EquipTutoBuyEquipID", [] { return float(Tutorial().GetEquipTutorialTargetID()); }, 2,
       "Not Exist Equip Tutorial Target Item"},
      {"EquipTutoMinChips", [] { return float(Tutorial().GetEquipTutorialMinChip()); }, 50000,
       "Not Exist Equip Tutorial Min Chip"},
      {"EquipTutoMinLevel", [] { return float(Tutorial().GetEquipTutorialLevel()); }, 3,
       "Not Exist Equip Tutorial Level"},
  };
  for (const auto& each : settings) {
    ExpectError(each.error);
    TestTables::RemoveConfig(each.key);
    // Only the increase is checked, which ties one message to one read. A bare total could mix up
    // settings, since the text for Wind Power is also the beginning of the one for Wind Power2.
    const int before = CountLogged(each.error);
    EXPECT_EQ(each.read(), each.fallback) << each.key;
    EXPECT_EQ(CountLogged(each.error), before + 1) << each.key;
  }
  // The loop removed this setting, so it has to be put back before the name can be looked up
  // through its id.
  TestTables::SetConfig("EquipTutoBuyEquipID", 1);
  EXPECT_EQ(Tutorial().GetEquipTutorialItemName(), "Item_1_Name");
  TestTables::SetConfig("EquipTutoBuyEquipID", 9999);
  EXPECT_EQ(Tutorial().GetEquipTutorialItemName(), "") << "the item to buy is gone";
}

}  // namespace
