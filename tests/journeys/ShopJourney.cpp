/*
 * Plays the shop, the equipment screen and a saga stage by taps, and checks that the screen, the
 * local player and the test server agree on what was paid and received. ShopJourney goes through
 * the shop's pages one after another, while GearJourney carries bought gear into a stage and back.
 * Each test is one long chain: the sums expected later rest on the purchases and shots before
 * them, so a step added in the middle shifts the numbers that follow.
 */
#include "base/Clock.h"
#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/GameItem.h"
#include "core/account/UserData.h"
#include "economy/ShopDriver.h"
#include "economy/equipment/RenderTextureManager.h"
#include "lobby/menus/UIObjectMenu.h"
#include "platform/outside/AdPlaceholder.h"
#include "support/game/ArcheryDriver.h"
#include "support/game/TestAccountServer.h"

namespace {

class ShopJourney : public ShopDriver, public testing::WithParamInterface<int> {
 protected:
  // Signed in, out of hearts, with the shop open from the bottom bar, in a time zone this many hours from UTC.
  void StartInTheShop() {
    // The offset is set first, so that sign-in and what follows it already run in the zone under
    // test.
    Clock::SetUtcOffset(TimeSpan(GetParam(), 0, 0));
    server.SetPurse(2000, 30);
    SignInToShop();
    GlobalData& global = GlobalData::Instance();
    global.privacy_policy = GlobalData::kConsentAccepted;
    global.sagadata_download_complete = true;
    // This is a copy, so the change to stamina counts for nothing until it is saved back. Starting
    // from zero hearts lets the later check see the video's heart as a rise.
    JSONSaga saga = global.GetSagaDataInLocal().value();
    saga.stamina = 0;
    global.SaveSagaDataInLocal(saga);
    UIObjectMenu::ChangeBaseState(UIObjectMenu::ActType::Shop);
    WaitFor("PanelShopMain");
  }

  void OpenCategory(const char* cell) {
    Tap(Format("PanelShopMain/{0}/button", cell));
    Run(1);
  }

  void BackToTheMenu() {
    Tap("ItemBarBottom/btnShop");
    WaitFor("PanelShopMain");
  }

  void WatchAVideo() { Run(AdPlaceholder::kSeconds + 0.5f); }

  void ExpectTheScreenToShowTheServersBalance() {
    // One snapshot serves all the checks. The chip label is compared as text with grouped
    // thousands, so 4000 must read 4,000; cash is compared with the local player only, not with a
    // label.
    const auto stored = server.Account();
    EXPECT_EQ(TextOf("ItemBarMain/objChipRoot"), Format("{0:#,0}", stored.Chip));
    EXPECT_EQ(Local().Chip(), stored.Chip);
    EXPECT_EQ(Local().Cash(), stored.Cash);
  }

  // Reads the saved saga data anew on each call, and needs that data to exist; StartInTheShop has
  // saved it before the first use.
  static int Hearts() { return GlobalData::Instance().GetSagaDataInLocal()->stamina; }
};

TEST_P(ShopJourney, ChipsItemsHeartsAndTheLadderAllPayAsTheyShow) {
  StartInTheShop();

  OpenCategory("cell2");  // chips
  Tap("PanelShopChip/0/btnBuy");
  Run(0.5f);
  ExpectTheScreenToShowTheServersBalance();
  EXPECT_EQ(server.Account().Chip, 4000);

  BackToTheMenu();
  OpenCategory("cell4");  // items
  Tap("PanelShopItem/0/btnBuy");
  Run(0.5f);
  EXPECT_EQ(server.Account().Items[2001], 1);
  ExpectTheScreenToShowTheServersBalance();

  BackToTheMenu();
  OpenCategory("cell3");  // cash, for real money
  AllowError("Billing is unavailable");
  AllowError("OnInAppPurchase");
  Tap("PanelShopCash/0/btnBuy");
  WaitFor("PanelPopupMessage");
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended()) << "a card that the store refuses frees the finger";
  PressBack();
  WaitUntilGone("PanelPopupMessage");

  BackToTheMenu();
  OpenCategory("cell5");  // hearts
  Tap("ItemBarMain/objStaminaRoot/btnPlus");
  WaitFor("PanelPopupMultiRecharge");
  Tap("PanelPopupMultiRecharge/btnVideo");
  WatchAVideo();
  WaitUntilGone("PanelPopupMultiRecharge");
  EXPECT_GT(Hearts(), 0) << "a heart for the video";

  // Hearts go back to zero so that the one from the video stays out of the sum: the purchase alone
  // must bring exactly 5.
  JSONSaga saga = GlobalData::Instance().GetSagaDataInLocal().value();
  saga.stamina = 0;
  GlobalData::Instance().SaveSagaDataInLocal(saga);
  Tap("PanelShopStamina/0/btnBuy");
  Run(0.5f);
  EXPECT_EQ(Hearts(), 5);
  ExpectTheScreenToShowTheServersBalance();

  Tap("ItemBarMain/objChipRoot/btnPlus");
  WaitFor("PanelPopupRewardCenter2");
  // Read after the purchases above, so that the difference of 200 belongs to the ladder's first
  // step alone.
  const std::int64_t before = server.Account().Chip;
  Tap("PanelPopupRewardCenter2/step1/watch");
  WatchAVideo();
  WaitFor("PanelPopupRewardComplete");
  Tap("PanelPopupRewardComplete/btnOk");
  WaitUntilGone("PanelPopupRewardComplete");
  EXPECT_EQ(server.Account().Chip, before + 200);
  Run(3);
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 1) << "the ladder holds its step";

  // Moving the clock stands in for a real wait of 31 seconds, and the short run lets the panel
  // catch up before the second step is tapped.
  Clock::Advance(TimeSpan(0, 0, 31));
  Run(1);
  Tap("PanelPopupRewardCenter2/step2/watch");
  WatchAVideo();
  WaitFor("PanelPopupRewardComplete");
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), "2");
  Tap("PanelPopupRewardComplete/btnOk");
  WaitUntilGone("PanelPopupRewardComplete");
  // Of the 30 cash at the start, 10 went on the purchases above, which leaves 20; the second step
  // adds 2, so 22 are expected.
  EXPECT_EQ(server.Account().Cash, 20 + 2);

  // Lands one second past the reset whatever the time is now: with the reset five hours off, the
  // clock jumps by five hours and one second.
  Clock::Advance(GlobalData::Instance().SequenceResetTime() - Clock::Now() + TimeSpan(0, 0, 1));
  Run(2);
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 0) << "a new day starts the ladder again";
  PressBack();
  WaitUntilGone("PanelPopupRewardCenter2");
  ExpectTheScreenToShowTheServersBalance();
}

// Seven hours behind UTC and nine ahead, so the local date can differ from the UTC date in either
// direction.
INSTANTIATE_TEST_SUITE_P(OnBothSidesOfUtc, ShopJourney, testing::Values(-7, 9));

// The whole game, signed in: the hunter's recurve (8 shots, 1,800 chips, 2 chips a shot to mend) is bought, worn in
// the saga's third stage (4 arrows) and mended by hand and by itself, and what the shop sells serves in play.
class GearJourney : public ArcheryDriver, public testing::WithParamInterface<int> {
 protected:
  // Both ids are keys into the account's Items, but the numbers stored under them mean different
  // things: shots left for the bow, pieces owned for the wind breaker.
  static constexpr int kHunterBow = 2;
  static constexpr int kWindBreak = 2001;
  static constexpr Vec2 kWide{4, 0};

  // The account is filled before StartSignedIn, so that signing in already finds the purse and the
  // cleared stages.
  void SetUp() override {
    Clock::SetUtcOffset(TimeSpan(GetParam(), 0, 0));
    server.SetTutorialStep(1);
    server.SetPurse(5000, 30);
    server.SetClearedStages(3);
    StartSignedIn();
    WaitFor("PanelSingleSelect");
  }

  void OpenFromTheBar(const char* button, const char* screen) {
    Tap(Format("ItemBarBottom/{0}", button));
    WaitFor(screen);
    Run(0.5f);
  }

  // The wait at the end matters because the next tap is meant for the screen beneath the popup.
  void AcknowledgeDone() {
    WaitFor("PanelPopupMessage");
    EXPECT_EQ(TextOf("PanelPopupMessage/labelTitleNoneMessage"), "All done!");
    Tap("PanelPopupMessage/btnTitleNoneOk");
    WaitUntilGone("PanelPopupMessage");
  }

  // Returns with the player's turn begun and no arrow shot yet. A failed ASSERT leaves only this
  // helper; the test that called it goes on.
  void PlayTheThirdStage() {
    Tap("PanelSingleSelect/btnSagaPlay");
    WaitFor("PanelSagaSelect/trail");
    Tap("PanelSagaSelect/trail/3/btnChallenge");
    WaitFor("PanelPopupStageInfo/btnStart");
    Tap("PanelPopupStageInfo/btnStart");
    ASSERT_TRUE(WaitForOwnTurn(60));
  }

  // The wait stands before each shot, not after it, so this returns without waiting for the turn
  // that follows the last arrow. A caller that reads the arrow count next has to wait for that
  // turn itself.
  void Shoot(int arrows) {
    for (int arrow = 0; arrow < arrows; ++arrow) {
      ASSERT_TRUE(WaitForOwnTurn(60));
      ShootAtCentre(kWide);  // wide of the target, so that the stage asks for the last chance
    }
  }

  // With no arrows left: the last chance, which this time is turned down, and the result.
  void TurnDownTheLastChance() {
    WaitFor("PanelPopupLastItem/btnClose");
    Tap("PanelPopupLastItem/btnClose");
  }

  // The result must be on its way. When the stage's own four arrows are spent,
  // TurnDownTheLastChance has to come first; when the video's two extra arrows were taken, the
  // result follows them directly.
  void BackToTheHub() {
    WaitFor("PanelPopupChallengeResult/btnMenu", 60);
    Tap("PanelPopupChallengeResult/btnMenu");
    WaitFor("PanelSagaSelect/trail");
    Tap("ItemBarBottom/btnHome");
    WaitFor("PanelSingleSelect");
  }

  std::shared_ptr<GameItem> Bow() const { return FindItem(UserManager::Instance().LocalUser()->Items, kHunterBow); }

  // The caller names the bar because the chip label is looked up under the screen that is open at
  // the time.
  void ExpectTheServersBalanceOn(std::string_view bar) {
    const auto stored = server.Account();
    EXPECT_EQ(TextOf(Format("{0}/objChipRoot", bar)), Format("{0:#,0}", stored.Chip));
    EXPECT_EQ(Local().Chip(), stored.Chip);
    EXPECT_EQ(Local().Cash(), stored.Cash);
  }

  static Player& Local() { return *UserManager::LocalPlayer(); }

  TestAccountServer server;
};

TEST_P(GearJourney, ABowIsBoughtWornOutAndMendedAndTheShopsGoodsServeInAStage) {
  OpenFromTheBar("btnEquipment", "PanelEquipment");
  Tap("PanelEquipment/0");  // the hunter's recurve heads the shop's bows
  Run(0.5f);
  // The instance is checked by itself first, since the next line goes through the pointer.
  ASSERT_TRUE(RenderTextureManager::Instance_noneCreate());
  ASSERT_TRUE(RenderTextureManager::Instance_noneCreate()->LoadedObject()) << "it turns in the preview";
  Tap("PanelEquipment/btnNormalBuy");
  AcknowledgeDone();
  EXPECT_EQ(server.Account().Chip, 5000 - 1800);
  EXPECT_EQ(server.Account().Items[kHunterBow], 8);
  EXPECT_TRUE(IsShown("PanelEquipment/objDurabilityEquip")) << "what is bought is worn";
  ExpectTheServersBalanceOn("PanelEquipment");

  OpenFromTheBar("btnShop", "PanelShopMain");
  Tap("PanelShopMain/cell4/button");  // items
  Run(1);
  Tap("PanelShopItem/0/btnBuy");
  Run(0.5f);
  EXPECT_EQ(server.Account().Items[kWindBreak], 1);
  OpenFromTheBar("btnShop", "PanelShopMain");  // a page goes back to the menu first
  OpenFromTheBar("btnHome", "PanelSingleSelect");

  PlayTheThirdStage();
  EXPECT_TRUE(Local().ExistItemEffect(Enum_EffectType::AimingSpeed)) << "the bow draws faster in the hand";
  EXPECT_TRUE(IsShown("Bow_Hunter"));
  Tap("InGameStage/btnItem1");
  EXPECT_TRUE(Local().WindBreak()) << "the wind breaker works for this shot";
  Run(2);  // its banner passes
  TakePicture("GearInTheHand");
  Shoot(4);
  WaitFor("PanelPopupLastItem/btnBuy");
  Tap("PanelPopupLastItem/btnBuy");  // two more arrows for a video
  Run(AdPlaceholder::kSeconds + 0.5f);
  WaitUntilGone("PanelPopupLastItem");
  Shoot(2);
  BackToTheHub();
  // The stage's four arrows and the two from the video wear the bow from 8 down to 2.
  EXPECT_EQ(Bow()->DurablePoint, 2) << "six shots worn";
  EXPECT_EQ(server.Account().Items[kWindBreak], 0);
  ExpectTheServersBalanceOn("PanelSingleSelect");

  // With 2 shots left the bow breaks halfway through the stage's four arrows, so the repair below
  // happens while the stage is still being played.
  PlayTheThirdStage();
  Shoot(2);
  WaitFor("InGameStage/btnEquipNotiBow");
  EXPECT_EQ(Bow()->DurablePoint, 0);
  EXPECT_FALSE(Local().ExistItemEffect(Enum_EffectType::AimingSpeed)) << "a broken bow has no effect";
  Tap("InGameStage/btnEquipNotiBow");
  WaitFor("PanelEquipmentIngame");
  Run(0.5f);
  EXPECT_EQ(TextOf("PanelEquipmentIngame/labelDurability"), "Durability 0/8");
  TakePicture("EquipmentInPlay");
  Tap("PanelEquipmentIngame/btnDurabilityRepair");
  WaitFor("PanelPopupShopRecharge");
  Tap("PanelPopupShopRecharge/btnOk");
  AcknowledgeDone();
  // 5000 less 1800 for the bow, 60 for the wind breaker and 16 for mending 8 shots at 2 chips each
  // leaves 3124.
  std::int64_t chips = 5000 - 1800 - 60 - 16;
  EXPECT_EQ(server.Account().Chip, chips);
  EXPECT_EQ(server.Account().Items[kHunterBow], 8);
  EXPECT_EQ(TextOf("PanelEquipmentIngame/strip/chips"), Format("{0:#,0}", chips));
  Tap("PanelEquipmentIngame/btnDurabilityAutoRepair");
  Run(0.2f);
  EXPECT_TRUE(Bow()->IsAutoRecover);
  Tap("PanelEquipmentIngame/strip/close");
  WaitUntilGone("PanelEquipmentIngame");
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended());
  EXPECT_TRUE(Local().ExistItemEffect(Enum_EffectType::AimingSpeed)) << "the mended bow works again";
  // From now on every shot is mended at once, for its 2 chips.
  Shoot(2);
  TurnDownTheLastChance();
  BackToTheHub();
  EXPECT_EQ(Bow()->DurablePoint, 8);
  // Two shots mended at 2 chips each take 3124 down to 3120, while the bow stays at 8.
  chips -= 2 * 2;
  EXPECT_EQ(server.Account().Chip, chips);
  EXPECT_EQ(server.Account().Items[kHunterBow], 8);
  ExpectTheServersBalanceOn("PanelSingleSelect");
}

// Storm arrows come ten to a pack and are spent one a shot: the count falls in play and is kept by the account.
TEST_P(GearJourney, CountedArrowsAreBoughtSpentInAStageAndKept) {
  constexpr int kStormArrows = 507;
  // Looks the item up on each call instead of keeping a pointer, because the test restarts the
  // game and signs in again halfway through.
  const auto stormArrows = [] { return FindItem(UserManager::Instance().LocalUser()->Items, kStormArrows); };
  OpenFromTheBar("btnEquipment", "PanelEquipment");
  Tap("PanelEquipment/tabArrow");
  Run(0.5f);
  Tap("PanelEquipment/listArrow/3");  // after the three arrows that never run out
  Run(0.5f);
  EXPECT_EQ(TextOf("PanelEquipment/labelItemName"), "Storm Arrows");
  EXPECT_EQ(TextOf("PanelEquipment/labelDurability"), "Arrows left: 10") << "what a pack holds";
  EXPECT_EQ(TextOf("PanelEquipment/btnNormalBuy/price"), "500");
  ASSERT_TRUE(RenderTextureManager::Instance_noneCreate()->LoadedObject()) << "they turn in the preview";
  Tap("PanelEquipment/btnNormalBuy");
  AcknowledgeDone();
  EXPECT_EQ(server.Account().Chip, 5000 - 500);
  EXPECT_EQ(server.Account().Items[kStormArrows], 10);
  // The button is tapped only if it is there, so the test holds whether or not buying has already
  // put the arrows on the string.
  if (IsShown("PanelEquipment/btnAmountEquip")) Tap("PanelEquipment/btnAmountEquip");
  Run(0.2f);
  EXPECT_TRUE(IsShown("PanelEquipment/objAmountEquip")) << "the storm arrows are on the string";
  EXPECT_EQ(TextOf("PanelEquipment/btnAmountBuy/price"), "500") << "another pack may be bought";
  ExpectTheServersBalanceOn("PanelEquipment");
  Run(1);  // the preview loads again
  TakePicture("StormArrowsBought");
  OpenFromTheBar("btnHome", "PanelSingleSelect");

  PlayTheThirdStage();
  EXPECT_TRUE(IsShown("Arrow_Storm"));
  EXPECT_TRUE(Local().ExistItemEffect(Enum_EffectType::ReduceWind)) << "the wind moves them less";
  EXPECT_EQ(TextOf("InGameStage/labelArrowCount"), "10");
  Shoot(1);
  // The label is read only once the turn has come back, when the first shot is over.
  ASSERT_TRUE(WaitForOwnTurn(60));
  EXPECT_EQ(TextOf("InGameStage/labelArrowCount"), "9") << "one is spent";
  EXPECT_TRUE(IsShown("InGameStage/quiver"));
  Run(1);
  TakePicture("StormArrowsInPlay");
  Shoot(3);
  TurnDownTheLastChance();
  BackToTheHub();
  // One arrow and then three more leave 6 of the 10.
  EXPECT_EQ(stormArrows()->DurablePoint, 6);
  EXPECT_EQ(server.Account().Items[kStormArrows], 6) << "the account keeps the count";

  Restart();
  StartSignedIn();
  WaitFor("PanelSingleSelect");
  OpenFromTheBar("btnEquipment", "PanelEquipment");
  Tap("PanelEquipment/tabArrow");
  Run(0.5f);
  EXPECT_EQ(TextOf("PanelEquipment/labelItemName"), "Storm Arrows") << "still on the string after a restart";
  EXPECT_EQ(TextOf("PanelEquipment/labelDurability"), "Arrows left: 6");
  ExpectTheServersBalanceOn("PanelEquipment");
  OpenFromTheBar("btnHome", "PanelSingleSelect");

  // Three left: the stage offers a refill at the pack's price, in the middle of play.
  PlayTheThirdStage();
  Shoot(3);
  WaitFor("InGameStage/btnRechargeOk");
  EXPECT_EQ(TextOf("InGameStage/labelRecharge"), "Arrows running low");
  Run(0.5f);
  TakePicture("StormArrowsRefill");
  Tap("InGameStage/btnRechargeOk");
  EXPECT_EQ(TextOf("InGameStage/labelNoti"), "Your quiver is refilled.");
  // The 6 kept from the first stage less 3 shots leave 3, and the refill adds a pack of 10 to them
  // instead of replacing them, which makes 13.
  EXPECT_EQ(stormArrows()->DurablePoint, 3 + 10);
  WaitUntilGone("InGameStage/labelNoti");
  Shoot(1);
  TurnDownTheLastChance();
  BackToTheHub();
  // One more shot takes 13 to 12. The chips show two packs paid, one in the equipment screen and
  // one in play: 5000 - 1000 = 4000.
  EXPECT_EQ(server.Account().Items[kStormArrows], 12);
  EXPECT_EQ(server.Account().Chip, 5000 - 2 * 500);
  ExpectTheServersBalanceOn("PanelSingleSelect");
}

INSTANTIATE_TEST_SUITE_P(OnBothSidesOfUtc, GearJourney, testing::Values(-7, 9));

}  // namespace
