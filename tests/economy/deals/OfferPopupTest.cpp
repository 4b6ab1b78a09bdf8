/*
 * Shows special offers in their popups, taps through them and checks what is charged, what the
 * countdown says and which product shows. A test builds deals from table rows, hands them to a
 * panel and moves the clock, and the time left then follows from weekdays, the product's end or
 * the deal's own schedule. Money is held twice, on the server and on the device, and the tests
 * compare the two or set them apart on purpose.
 */
#include "core/account/UserManager.h"
#include "economy/deals/DealDriver.h"
#include "economy/deals/PanelPopupSpecialOffer.h"
#include "economy/deals/PanelPopupSpecialOfferMulti.h"
#include "economy/deals/UIObjectMultiHotdealItem.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

using enum EventData::ExposureType;

// Starts on Monday 4 January 2027 at 10:00 with 1,000 chips and 50 cash, which the expected times
// and sums below build on.
class OfferPopupTest : public DealDriver {
 protected:
  PanelPopupSpecialOffer& Offer() { return Panel<PanelPopupSpecialOffer>("PanelPopupSpecialOffer"); }

  // Hands over the deal before the popup is played, so there is something to draw from the start.
  // When the popup is already in, just the data changes, which lets a test judge the same deal
  // again after moving the clock.
  void Show(const DealPtr& deal) {
    Offer().SetData(deal);
    if (!Offer().IsIn()) UIPopupPanelManager::PlayPopup(&Offer());
    WaitFor("PanelPopupSpecialOffer/btnBuy");
    Run(0.2f);
  }
  DealPtr Deal(int id, int store, const std::string& days = "-1") {
    TableHeader_Hotdeal_New3 row = Row(id, Result_Rush, store);
    row.DayOfWeek = days;
    return Make(row);
  }
  // Folds a timer that is not shown into the word hidden, so one comparison covers both its
  // visibility and its text.
  std::string Countdown() {
    return IsShown("PanelPopupSpecialOffer/objTimer") ? TextOf("PanelPopupSpecialOffer/objTimer") : "hidden";
  }
  void ExpectPurse(std::int64_t chips, std::int64_t cash) {
    const auto stored = server.Account();
    EXPECT_EQ(std::pair(stored.Chip, stored.Cash), std::pair(chips, cash)) << "on the server";
    EXPECT_EQ(std::pair(Local().Chip(), Local().Cash()), std::pair(chips, cash)) << "on the device";
  }
};

TEST_F(OfferPopupTest, ADealBoughtWithChipsIsConfirmedOnceAndClosesTheOffer) {
  Show(Deal(1, kWindPack));
  EXPECT_EQ(TextOf("PanelPopupSpecialOffer/btnBuy/price"), "150");
  EXPECT_FALSE(IsShown("PanelPopupSpecialOffer/btnBuy/link"));
  TakePicture("HotdealOffer");
  Tap("PanelPopupSpecialOffer/btnBuy");
  WaitFor("PanelPopupMessage");
  ExpectPurse(850, 50);
  EXPECT_EQ(server.Account().Items[2001], 5);
  TakePicture("HotdealBought");
  PressBack();
  WaitUntilGone("PanelPopupSpecialOffer");
}

TEST_F(OfferPopupTest, ShortOfFundsTheShopOpensAndNothingIsCharged) {
  Local().SetChip(100);  // as shown; the server holds more
  Show(Deal(1, kWindPack));
  // The device's 100 chips are below the price of 150, so the tap leads to the shop although the
  // server's 1,000 would have covered it.
  Tap("PanelPopupSpecialOffer/btnBuy");
  WaitFor("PanelShopChipIngame");
  EXPECT_EQ(server.Account().Chip, 1000);
  PressBack();
  WaitUntilGone("PanelShopChipIngame");

  Local().SetCash(10);
  Show(Deal(2, kChipPack));
  EXPECT_EQ(TextOf("PanelPopupSpecialOffer/btnBuy/price"), "30");
  Tap("PanelPopupSpecialOffer/btnBuy");
  WaitFor("PanelShopCashIngame");
  EXPECT_EQ(server.Account().Cash, 50);
}

TEST_F(OfferPopupTest, ARealMoneyCardThatTheStoreRefusesFreesTheFinger) {
  Show(Deal(1, kCashPack));
  EXPECT_FALSE(IsShown("PanelPopupSpecialOffer/btnBuy/money")) << "the store's price has no icon";
  AllowError("Billing is unavailable");
  AllowError("OnInAppPurchase");
  Tap("PanelPopupSpecialOffer/btnBuy");
  WaitFor("PanelPopupMessage");
  EXPECT_FALSE(PopupUI::Instance().IsTouchDefended());
  ExpectPurse(1000, 50);
  EXPECT_TRUE(Offer().IsBuyEnabled());
}

TEST_F(OfferPopupTest, TheWeekdaysCountDownToTheEndOfTheirRun) {
  Clock::Advance(TimeSpan(24, 0, 0));  // Tuesday, 10:00
  Show(Deal(1, kWindPack, "1,2,3"));
  // The time between opening and reading has already used up part of the last minute, hence 59
  // minutes and a match that leaves the seconds open.
  EXPECT_THAT(Countdown(), testing::StartsWith("2d 13h 59min"))
      << "to Friday's midnight: Wednesday and Monday are listed";
  EXPECT_TRUE(Offer().IsBuyEnabled());
  EXPECT_EQ(SpriteOf("PanelPopupSpecialOffer/btnBuy"), "BtnPopupBlue");
  Clock::Advance(TimeSpan(48, 0, 0));  // Thursday
  Show(Deal(1, kWindPack, "1,2,3"));
  EXPECT_EQ(Countdown(), "Time's up!");
  EXPECT_FALSE(Offer().IsBuyEnabled());
  EXPECT_FALSE(CanTap("PanelPopupSpecialOffer/btnBuy"));
  EXPECT_EQ(SpriteOf("PanelPopupSpecialOffer/btnBuy"), "BtnPopupGray");
  TakePicture("HotdealTimedOut");
}

TEST_F(OfferPopupTest, TheFirstOfEveryDayAndTheProductsEndDecides) {
  TestTables::Edit<TableHeader_Store_New4>(kWindPack, [](auto& row) { row.EventEndDate = "2027-01-06 00:00:00"; });
  Show(Deal(1, kWindPack, "-1,7"));
  EXPECT_EQ(Countdown(), "hidden");
  EXPECT_TRUE(Offer().IsBuyEnabled());
  // With 7 in front the product's end counts, which it did not behind -1. From Monday 10:00 to the
  // start of the 6th are 38 hours, yet the countdown begins just below 1d 13h 55min, so it stops
  // about five minutes before that end.
  Show(Deal(1, kWindPack, "7,-1"));
  EXPECT_THAT(Countdown(), testing::StartsWith("1d 13h 54min"));
  // 37h 56min is past that earlier stop but still four minutes short of midnight, so the sale
  // closes ahead of the product's end.
  Clock::Advance(TimeSpan(37, 56, 0));
  Run(0.2f);
  EXPECT_FALSE(Offer().IsBuyEnabled());
}

TEST_F(OfferPopupTest, ADealsOwnScheduleTimesItAndOnlyIt) {
  Schedule(1, 1, "Period=2027-01-01~2027-01-04");
  Schedule(2, 3, ".");  // active, without an end
  Show(Deal(1, kWindPack));
  EXPECT_THAT(Countdown(), testing::StartsWith("13h 59min"));

  Show(Deal(2, kChipPack));
  EXPECT_EQ(Countdown(), "hidden") << "another deal's schedule does not time this one";
  EXPECT_TRUE(Offer().IsBuyEnabled());

  Show(Deal(3, kChipPack));
  Run(1);
  EXPECT_EQ(Countdown(), "hidden") << "nothing to count";
  EXPECT_TRUE(Offer().IsBuyEnabled()) << "and nothing that expires";

  Show(Deal(1, kWindPack));
  // 14 hours and one second after 10:00 is just past the end, and the open popup must notice it
  // without being shown again.
  Clock::Advance(TimeSpan(14, 0, 1));
  Run(0.2f);
  EXPECT_EQ(Countdown(), "Time's up!");
  EXPECT_FALSE(Offer().IsBuyEnabled());
}

TEST_F(OfferPopupTest, ThePagesFollowTheSchedulesAndAShorterListStartsAgain) {
  Schedule(1, 1, "Period=2027-01-01~2027-01-04");
  Schedule(2, 2, "Period=2027-01-01~2027-01-31");
  Schedule(3, 3, "Period=2027-01-01~2027-01-31");
  // The fourth deal is left without a schedule, so the list of four gives three pages.
  const std::vector<DealPtr> deals{Deal(1, kWindPack), Deal(2, kChipPack), Deal(3, kCashPack), Deal(4, kHearts)};
  // The key names schedule 3, so the popup starts on the third page, and one step to the right
  // from there wraps round.
  GlobalData::Instance().hotdealKey = "TableHeader.TableHeader_HotdealEventSchedule_3";
  ASSERT_TRUE(Offer().SetDatas(deals));
  EXPECT_EQ(Offer().ShownProduct(), kCashPack) << "the lobby's schedule";
  UIPopupPanelManager::PlayPopup(&Offer());
  WaitFor("PanelPopupSpecialOffer/objArrow/btnRight");
  Run(0.5f);
  TakePicture("HotdealPages");
  Tap("PanelPopupSpecialOffer/objArrow/btnRight");
  EXPECT_EQ(Offer().ShownProduct(), kWindPack) << "round to the first";

  GlobalData::Instance().hotdealKey.clear();
  ASSERT_TRUE(Offer().SetDatas({deals[1]}));
  EXPECT_EQ(Offer().ShownProduct(), kChipPack);
  EXPECT_FALSE(IsShown("PanelPopupSpecialOffer/objArrow"));
  EXPECT_FALSE(Offer().SetDatas({deals[3]})) << "no schedule of its own";

  // Back to three pages, starting at the wind pack: two steps left pass the cash pack and reach
  // the chip pack, two steps right return the same way.
  ASSERT_TRUE(Offer().SetDatas(deals));
  Step();
  Tap("PanelPopupSpecialOffer/objArrow/btnLeft");
  Tap("PanelPopupSpecialOffer/objArrow/btnLeft");
  EXPECT_EQ(Offer().ShownProduct(), kChipPack);
  Tap("PanelPopupSpecialOffer/objArrow/btnRight");
  Tap("PanelPopupSpecialOffer/objArrow/btnRight");
  EXPECT_EQ(Offer().ShownProduct(), kWindPack);

  Clock::Advance(TimeSpan(14, 0, 1));  // the shown page's schedule ends
  Run(0.2f);
  EXPECT_EQ(Offer().ShownProduct(), kChipPack) << "the first of the pages that are left";
  EXPECT_TRUE(Offer().IsBuyEnabled());
  Tap("PanelPopupSpecialOffer/objArrow/btnRight");
  Tap("PanelPopupSpecialOffer/objArrow/btnRight");
  EXPECT_EQ(Offer().ShownProduct(), kChipPack) << "two pages are left";
}

TEST_F(OfferPopupTest, TheGroupListsWhatCanBeBoughtFirstAndTheSoldOutLast) {
  TableHeader_Hotdeal_New3 bought = Row(1, Result_Rush, kChipPack), any = Row(2, Result_Rush, kWindPack),
                           weekday = Row(3, Result_Rush, kCashPack);
  weekday.DayOfWeek = "1";
  for (auto* row : {&bought, &any, &weekday}) row->HotdealGroupID = 9;
  TestTables::Set({bought, any, weekday});
  // Marks the chip pack as bought and not for sale again, which puts its row last and covers its
  // card.
  UserManager::Instance().UpdatePurchaseInfo({.listPurchasedNonRepurchaseShopID = {kChipPack}});
  auto& group = Panel<PanelPopupSpecialOfferMulti>("PanelPopupSpecialOfferMulti");
  group.SetData(9);
  UIPopupPanelManager::PlayPopup(&group);
  WaitFor("PanelPopupSpecialOfferMulti/btnClose");
  Run(0.3f);
  std::vector<int> order;
  for (const auto& row : group.Rows()) order.push_back(row->ID);
  EXPECT_EQ(order, (std::vector{2, 3, 1})) << "every day outlasts Monday; the bought one goes last";
  TakePicture("HotdealGroup");

  const auto card = [](int index) { return Format("PanelPopupSpecialOfferMulti/wrapContent/{0}", index); };
  EXPECT_TRUE(IsShown(card(2) + "/goCoverPurchased"));
  EXPECT_FALSE(IsShown(card(2) + "/btnBuy")) << "the cover stands in the button's place, not over it";
  EXPECT_TRUE(IsShown(card(0) + "/btnBuy"));
  EXPECT_THAT(TextOf(card(1) + "/labelRemainingTime"), testing::StartsWith("13h 59min"));
  // The tap lands where the cover is. Had it bought the pack, 30 of the 50 cash would be gone.
  TapAt(PointOf(card(2) + "/goCoverPurchased"));
  Run(0.5f);
  EXPECT_EQ(server.Account().Cash, 50) << "sold out";
  EXPECT_FALSE(IsShown("PanelPopupMessage"));

  Tap(card(0) + "/btnBuy");
  WaitFor("PanelPopupMessage");
  EXPECT_EQ(server.Account().Chip, 850);
  PressBack();
  Run(0.5f);
  EXPECT_TRUE(IsShown("PanelPopupSpecialOfferMulti")) << "the group stays for more";
}

}  // namespace
