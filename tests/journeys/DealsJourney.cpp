#include "base/Clock.h"
#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "economy/deals/PanelPopupSpecialOffer.h"
#include "shell/ui/PopupUI.h"
#include "support/game/VersusDriver.h"

namespace {

constexpr int kWindForCash = 2001;  // the wind breaks of the group's cash card
constexpr int kFirstStage = 1;
constexpr int kCashPack = 6003;  // the lobby banner's deal

class DealsJourney : public VersusDriver {
 protected:
  // A Tuesday morning in a town on UTC, in the week of the New Year offer.
  void SignInOnTuesday() {
    Clock::SetUtcOffset({});
    Clock::SetVirtual(DateTime(2027, 1, 5, 10, 0, 0).WithKind(DateTimeKind::Utc));
    SignInAndReachLobby();
    GlobalData::Instance().sagadata_download_complete = true;
  }

  void OpenTheSagaMap() {
    Tap("PanelModeSelect/btnSingle");
    Tap("PanelSingleSelect/btnSagaPlay");
    WaitFor("PanelSagaSelect/trail");
  }

  void ClearTheFirstStage() {
    PlayStage(kFirstStage);
    ASSERT_TRUE(RunUntil(
        [this] {
          const InGameManager* match = InGameManager::Instance_noneCreate();
          if (match && match->is_startGame && match->GetState() == GameState::WaitForShot) Shoot(10);
          return IsShown("PanelPopupRewardComplete/btnOk");  // the medal's chips come first
        },
        180));
    Tap("PanelPopupRewardComplete/btnOk");
    WaitFor("PanelPopupSpecialOffer/btnBuy");
    Run(1);
  }

  void ConfirmThePurchase(std::string_view picture) {
    WaitFor("PanelPopupMessage");
    Run(0.5f);
    TakePicture(picture);
    PressBack();
    WaitUntilGone("PanelPopupMessage");
  }

  void ExpectTheScreenToShowTheServersBalance() {
    const auto stored = accounts->Account();
    EXPECT_EQ(TextOf("ItemBarMain/objChipRoot"), Format("{0:#,0}", stored.Chip));
    EXPECT_EQ(std::pair(Me().Chip(), Me().Cash()), std::pair(stored.Chip, stored.Cash));
  }

  static std::string Card(int index) { return Format("PanelPopupSpecialOfferMulti/wrapContent/{0}", index); }
};

TEST_F(DealsJourney, TheSagaOffersItsDealsAndTheyAreBoughtAtTheServersPrices) {
  SignInOnTuesday();
  OpenTheSagaMap();

  // The saga's entrance offers its group: zoom and wind packs, and cash for real money.
  WaitFor("PanelPopupSpecialOfferMulti/btnClose");
  Run(0.5f);
  TakePicture("HotdealGroupAtTheSaga");
  Tap(Card(1) + "/btnBuy");  // wind breaks for all of the player's 10 cash
  ConfirmThePurchase("HotdealGroupThanks");
  EXPECT_EQ(accounts->Account().Cash, 0);
  EXPECT_EQ(accounts->Account().Items[kWindForCash], 12);

  AllowError("Billing is unavailable");
  AllowError("OnInAppPurchase");
  Tap(Card(2) + "/btnBuy");
  WaitFor("PanelPopupMessage");
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended()) << "a card that the store refuses frees the finger";
  PressBack();
  WaitUntilGone("PanelPopupMessage");
  Tap("PanelPopupSpecialOfferMulti/btnClose");
  WaitUntilGone("PanelPopupSpecialOfferMulti");
  ExpectTheScreenToShowTheServersBalance();

  // The result offers wind breaks for chips, until the end of the New Year offer.
  ClearTheFirstStage();
  EXPECT_THAT(TextOf("PanelPopupSpecialOffer/objTimer"), testing::StartsWith("5d 13h")) << "to the offer's end";
  TakePicture("HotdealAtTheResult");
  const std::int64_t chips = accounts->Account().Chip;
  Tap("PanelPopupSpecialOffer/btnBuy");
  ConfirmThePurchase("HotdealThanks");
  WaitUntilGone("PanelPopupSpecialOffer");
  EXPECT_EQ(accounts->Account().Chip, chips - 150);
  EXPECT_EQ(Me().Chip(), accounts->Account().Chip);

  // A day on, out of hearts, the stage's start offers the group again before any hearts.
  Tap("PanelPopupChallengeResult/btnMenu");
  WaitFor("PanelSagaSelect/trail");
  Clock::Advance(TimeSpan(24, 0, 0));
  JSONSaga saga = GlobalData::Instance().GetSagaDataInLocal().value();
  saga.stamina = 0;
  GlobalData::Instance().SaveSagaDataInLocal(saga);
  Tap(Format("PanelSagaSelect/trail/{0}/btnChallenge", kFirstStage));
  WaitFor("PanelPopupStageInfo/btnStart");
  Tap("PanelPopupStageInfo/btnStart");
  WaitFor("PanelPopupSpecialOfferMulti/btnClose");
  EXPECT_FALSE(IsShown("PanelPopupMultiRecharge"));
  Tap(Card(0) + "/btnBuy");  // zoom for chips
  ConfirmThePurchase("HotdealGroupAgain");
  EXPECT_EQ(Me().Chip(), accounts->Account().Chip);
}

TEST_F(DealsJourney, TheLobbyBannerShowsTheDealOfItsScheduleUntilTheScheduleEnds) {
  SignInOnTuesday();
  WaitFor("PanelModeSelect/scriptHotdeal/objSelf");
  Run(1);
  EXPECT_THAT(TextOf("PanelModeSelect/objHotdealTimer"), testing::StartsWith("85d")) << "to the end of March";
  TakePicture("HotdealBanner");

  Tap("PanelModeSelect/scriptHotdeal/objSelf");
  WaitFor("PanelPopupSpecialOffer/btnBuy");
  EXPECT_EQ(PopupUI::Instance().GetPanel<PanelPopupSpecialOffer>("PanelPopupSpecialOffer")->ShownProduct(), kCashPack);
  EXPECT_THAT(TextOf("PanelPopupSpecialOffer/objTimer"), testing::StartsWith("85d")) << "the banner's schedule";
  Tap("PanelPopupSpecialOffer/btnClose");
  WaitUntilGone("PanelPopupSpecialOffer");
  EXPECT_FALSE(IsShown("PanelPVPStageSelect")) << "the banner sits on the classic card, which the tap leaves alone";

  // Once the schedule is over, the lobby shows no banner.
  Clock::SetVirtual(DateTime(2027, 4, 1, 10, 0, 0).WithKind(DateTimeKind::Utc));
  Run(1.5f);
  EXPECT_FALSE(IsShown("PanelModeSelect/scriptHotdeal/objSelf"));
  EXPECT_FALSE(IsShown("PanelModeSelect/objHotdealTimer"));
}

}  // namespace
