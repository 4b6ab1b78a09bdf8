#include "base/Clock.h"
#include "base/Format.h"
#include "core/GlobalData.h"
#include "economy/ShopDriver.h"
#include "lobby/menus/UIObjectMenu.h"
#include "platform/outside/AdPlaceholder.h"

namespace {

class ShopJourney : public ShopDriver, public testing::WithParamInterface<int> {
 protected:
  // Signed in, out of hearts, with the shop open from the bottom bar, in a time zone this many hours from UTC.
  void StartInTheShop() {
    Clock::SetUtcOffset(TimeSpan(GetParam(), 0, 0));
    server.SetPurse(2000, 30);
    SignInToShop();
    GlobalData& global = GlobalData::Instance();
    global.privacy_policy = GlobalData::kConsentAccepted;
    global.sagadata_download_complete = true;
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
    const auto stored = server.Account();
    EXPECT_EQ(TextOf("ItemBarMain/objChipRoot"), Format("{0:#,0}", stored.Chip));
    EXPECT_EQ(Local().Chip(), stored.Chip);
    EXPECT_EQ(Local().Cash(), stored.Cash);
  }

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

  JSONSaga saga = GlobalData::Instance().GetSagaDataInLocal().value();
  saga.stamina = 0;
  GlobalData::Instance().SaveSagaDataInLocal(saga);
  Tap("PanelShopStamina/0/btnBuy");
  Run(0.5f);
  EXPECT_EQ(Hearts(), 5);
  ExpectTheScreenToShowTheServersBalance();

  Tap("ItemBarMain/objChipRoot/btnPlus");
  WaitFor("PanelPopupRewardCenter2");
  const std::int64_t before = server.Account().Chip;
  Tap("PanelPopupRewardCenter2/step1/watch");
  WatchAVideo();
  WaitFor("PanelPopupRewardComplete");
  Tap("PanelPopupRewardComplete/btnOk");
  WaitUntilGone("PanelPopupRewardComplete");
  EXPECT_EQ(server.Account().Chip, before + 200);
  Run(3);
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 1) << "the ladder holds its step";

  Clock::Advance(TimeSpan(0, 0, 31));
  Run(1);
  Tap("PanelPopupRewardCenter2/step2/watch");
  WatchAVideo();
  WaitFor("PanelPopupRewardComplete");
  EXPECT_EQ(TextOf("PanelPopupRewardComplete/labelCoin"), "2");
  Tap("PanelPopupRewardComplete/btnOk");
  WaitUntilGone("PanelPopupRewardComplete");
  EXPECT_EQ(server.Account().Cash, 20 + 2);

  Clock::Advance(GlobalData::Instance().SequenceResetTime() - Clock::Now() + TimeSpan(0, 0, 1));
  Run(2);
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 0) << "a new day starts the ladder again";
  PressBack();
  WaitUntilGone("PanelPopupRewardCenter2");
  ExpectTheScreenToShowTheServersBalance();
}

INSTANTIATE_TEST_SUITE_P(OnBothSidesOfUtc, ShopJourney, testing::Values(-7, 9));

}  // namespace
