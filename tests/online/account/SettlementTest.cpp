/*
 * Checks what purchases, repairs, item use and ads do to the purse and the items, on the device
 * and on the server at once. Each test starts from a purse of 1000 chips and 10 cash unless it
 * sets another, signs in, acts, and compares both sides. Wear is the exception to immediate
 * writing: it waits until ProcessDelayItems sends it, so a stored count is only up to date after
 * that call. Tests about the ad ladder also set or advance the shared clock.
 */
#include "base/Clock.h"
#include "base/Preferences.h"
#include "economy/store/InAppManager.h"
#include "online/account/AccountDriver.h"
#include "online/session/MatchNetworkFrame.h"
#include "platform/outside/Outside.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SettlementTest : public AccountDriver {
 protected:
  // Set before any sign-in, because the login is what brings the purse to the device.
  SettlementTest() { server.SetPurse(1000, 10); }

  void ExpectPurse(std::int64_t chips, std::int64_t cash) {
    const auto stored = server.Account();
    EXPECT_EQ(std::pair(stored.Chip, stored.Cash), std::pair(chips, cash)) << "on the server";
    EXPECT_EQ(std::pair(Local().Chip(), Local().Cash()), std::pair(chips, cash)) << "on the device";
  }

  int Stored(int item) { return server.Account().Items[item]; }
};

TEST_F(SettlementTest, EachKindOfProductIsCountedAndPaidItsOwnWay) {
  server.SetItem(kBow, 3);
  server.SetItem(kArrows, 12);
  server.SetItem(kWindBreak, 5);
  SignIn();
  // A bow is filled up to 20 whatever was left of it (3 becomes 20), arrows come in thirties on
  // top of the old ones (12 + 30 = 42), a scope keeps no count, and a wind break adds one.
  const std::pair<int, int> counts[] = {{kBow, 20}, {kArrows, 42}, {kScope, 0}, {kWindBreak, 6}};
  for (const auto& [product, count] : counts) {
    EXPECT_EQ(Buy(product), ErrCode::ErrorNone);
    EXPECT_EQ(Local().GetCount(product), count);
    EXPECT_EQ(Stored(product), count);
  }
  ExpectPurse(400, 5);

  EXPECT_EQ(Buy(kChipPack), ErrCode::ErrorNone);
  // The pack gives 500 chips for 4 cash. It is credited to the purse and never becomes an item.
  ExpectPurse(900, 1);
  EXPECT_FALSE(Network().GetMyItem(kChipPack));

  const int hearts = GlobalData::Instance().GetSagaDataInLocal()->stamina;
  EXPECT_EQ(Buy(kHearts), ErrCode::ErrorNone);
  EXPECT_EQ(GlobalData::Instance().GetSagaDataInLocal()->stamina, hearts + 3);
  // Each piece of equipment bought has replaced the plain one of its slot and stands behind the
  // remaining 1501, in the order of purchase.
  EXPECT_THAT(Local().GetEquipGameItemIds(), ElementsAre(1501, kBow, kArrows, kScope));
}

TEST_F(SettlementTest, WhatCannotBeBoughtFailsBeforeAnyWrite) {
  ExpectError("OnPurchaseItemResultError");
  server.SetPurse(300, 2);
  SignIn();
  server.Watch();
  // The scope can be bought from the usual purse but not from 300 chips and 2 cash. Each refusal
  // must come before the first request and must lift the guard again.
  for (const int product : {12345, kWithoutItem, kPriceless, kCashPack, kScope}) {
    EXPECT_EQ(Buy(product), ErrCode::Error) << product;
    EXPECT_FALSE(IsGuarded());
  }
  EXPECT_THAT(server.Requests(), IsEmpty());

  // A price equal to the whole purse is still affordable: 300 - 300 = 0.
  EXPECT_EQ(Buy(kBow), ErrCode::ErrorNone);
  ExpectPurse(0, 2);
}

TEST_F(SettlementTest, APurchaseThatTheStoreReportsIsCreditedAndConsumed) {
  // Reports billing as supported at once and otherwise only records what is consumed. The test
  // raises the purchase results itself and so decides when each one arrives.
  struct Store : BillingService {
    void Init(const std::string&) override { billingSupported(); }
    void QueryInventory(const std::vector<std::string>&) override {}
    void PurchaseProduct(const std::string&, const std::string&) override {}
    void ConsumeProduct(const std::string& id) override { consumed.push_back(id); }
    std::vector<std::string> consumed;
  };
  const auto store = std::make_shared<Store>();
  PlugOutside<BillingService>(store);
  SignIn();
  Frame().Init();
  InAppManager::Instance().Init({"cash50"});

  // A purchase paid in chips must not touch the store.
  Buy(kBow);
  EXPECT_THAT(store->consumed, IsEmpty());

  InAppManager::Instance().PurchaseItem("cash50", "", "test");
  store->purchaseSucceeded({"cash50", "{}", "signed"});
  // 1000 - 300 chips for the bow, and 10 + 50 cash from the store.
  ExpectPurse(700, 60);
  EXPECT_THAT(store->consumed, ElementsAre("cash50"));
  store->consumeSucceeded({"cash50"});
  EXPECT_FALSE(IsGuarded());

  ExpectError("OnInAppPurchase : ");
  AllowError("purchaseFailedEvent");
  InAppManager::Instance().PurchaseItem("cash50", "", "test");
  store->purchaseFailed("declined", BillingService::kResponseUnavailable);
  WaitFor("PanelPopupMessage");
  EXPECT_FALSE(IsGuarded());
}

// A refusal is taken back; an answer lost after the server recorded the write is not, and the player is told.
TEST_F(SettlementTest, APurchaseWhoseAnswerIsLostKeepsWhatWasPaidForAndSaysItIsUnconfirmed) {
  ExpectError("OnPurchaseItemResultError");
  SignIn();
  // The number counts writes from zero. The chip pack writes its goods first and its price second,
  // so 1 hits the price; the goods already written have to be taken back, and the purse returns to
  // 1000 and 10.
  server.Fail(1, Fault::WEB_ERROR);
  EXPECT_EQ(Buy(kChipPack), ErrCode::Error);
  ExpectPurse(1000, 10);
  Run(1);
  EXPECT_FALSE(IsShown("PanelPopupMessage"));

  server.Fail(1, Fault::LostAnswer);  // at the price, 4 cash
  EXPECT_EQ(Buy(kChipPack), ErrCode::Error);
  ExpectPurse(1500, 6);
  WaitFor("PanelPopupMessage");
  EXPECT_THAT(TextOf("PanelPopupMessage"), testing::HasSubstr("could not be confirmed"));
  Tap("PanelPopupMessage/btnTitleNoneOk");

  server.Fail(0, Fault::LostAnswer);  // at the arrows: the price is never written
  EXPECT_EQ(Buy(kArrows), ErrCode::Error);
  EXPECT_EQ(Stored(kArrows), 30);
  EXPECT_EQ(Local().GetCount(kArrows), 0);
  SignInAgain();
  // The server had recorded the arrows before its answer was lost. The device showed none until
  // this sign-in read the record again.
  EXPECT_EQ(Local().GetCount(kArrows), 30);
  ExpectPurse(1500, 6);
}

TEST_F(SettlementTest, UsingAnItemSpendsOneUnlessItIsReservedAndAppliesItsEffect) {
  server.SetItem(kWindBreak, 2);
  SignIn();
  Local().SessionID = 77;
  MatchNetworkFrame::Instance().RequestUseItem(kWindBreak);
  EXPECT_TRUE(Local().WindBreak());
  EXPECT_EQ(Stored(kWindBreak), 1);

  Local().ClearPlayInfos();
  // A reserved item is used without being spent, so the stored count stays at 1.
  Local().SetConsumeItemState(kWindBreak, Enum_ConsumeItemState::Reserve);
  MatchNetworkFrame::Instance().RequestUseItem(kWindBreak);
  EXPECT_EQ(Stored(kWindBreak), 1);

  ExpectError("Error");
  MatchNetworkFrame::Instance().RequestUseItem(12345);
}

TEST_F(SettlementTest, WearIsDeferredAndNeverOverwritesARepair) {
  SignIn();
  Buy(kBow);
  server.Watch();
  Shoot(3);
  EXPECT_THAT(server.Requests(), IsEmpty());
  Network().ProcessDelayItems();
  // The second flush finds nothing left to send: three shots make one BuyItem, with the count 20 -
  // 3 = 17.
  Network().ProcessDelayItems();
  EXPECT_THAT(server.Requests(), ElementsAre("BuyItem"));
  EXPECT_EQ(Stored(kBow), 17);

  Shoot(1);
  // The wear of this shot is still waiting when the repair is written. If the flush sent the old
  // count afterwards, it would put 16 over the 20. Four worn points at 5 chips each bring 700 down
  // to 680.
  EXPECT_EQ(Repair(kBow), ErrCode::ErrorNone);
  Network().ProcessDelayItems();
  EXPECT_EQ(Stored(kBow), 20);
  ExpectPurse(680, 10);

  ExpectError("OnRecoverItemResult : Error");
  Shoot(1);
  // One worn point costs 5 chips, so a purse of 4 is just too small.
  Network().UpdateChip(4);
  EXPECT_EQ(Repair(kBow), ErrCode::Error);
  EXPECT_EQ(Repair(kArrows), ErrCode::Error);
  EXPECT_FALSE(IsGuarded());
}

TEST_F(SettlementTest, AutomaticRepairIsRecordedAndStopsWhenTheChipsRunOut) {
  // The bow takes 300 and leaves 7. The first repair costs 5 and leaves 2, too little for the
  // next, which then switches the automatic repair off.
  server.SetPurse(307, 0);
  SignIn();
  Buy(kBow);
  MatchNetworkFrame::Instance().RequestItemAutoRecoverUpdate(kBow, true);
  Shoot(1);
  Network().ProcessDelayItems();
  EXPECT_EQ(Stored(kBow), 20);
  ExpectPurse(2, 0);

  Shoot(1);
  EXPECT_EQ(Local().GetCount(kBow), 19);
  EXPECT_FALSE(Network().GetMyItem(kBow)->IsAutoRecover);
}

TEST_F(SettlementTest, EachStepOfTheAdLadderPaysOnceADay) {
  SignIn();
  TestTables::Put(TableHeader_ProgressiveVideoAds{7, 9000, 60});
  // The repeated step 1 pays nothing, so six calls give five payments of 100 chips and 1 cash.
  for (const int step : {1, 1, 2, 3, 4, 5}) WatchAd(step);
  ExpectPurse(1500, 15);
  EXPECT_EQ(GlobalData::Instance().LastAdTime(), Clock::UtcNow().AddSeconds(60));
  for (const int step : {6, 7}) WatchAd(step);
  ExpectPurse(1600, 16);

  // Ten hours take the clock past the daily reset. The ladder starts over, and the count becomes 1
  // although the call names step 6.
  Clock::Advance(TimeSpan::FromHours(10));
  WatchAd(6);
  ExpectPurse(1700, 17);
  EXPECT_EQ(server.Account().AdSeqCount, 1);
}

TEST_F(SettlementTest, WestOfGreenwichTheLadderLastsUntilNineInTheEvening) {
  // With the offset of -8 hours this is 18:00 on 4 March local time, so the ladder ends three
  // hours later, at 21:00. Advancing by 3.5 hours reaches 21:30, just past it.
  Clock::SetVirtual(DateTime(2026, 3, 5, 2, 0, 0));
  Clock::SetUtcOffset(TimeSpan::FromHours(-8));
  SignIn();
  for (const int step : {1, 2}) WatchAd(step);
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 2);
  EXPECT_EQ(GlobalData::Instance().SequenceResetTime(), DateTime(2026, 3, 4, 21, 0, 0));

  Clock::Advance(TimeSpan::FromHours(3.5));
  SignInAgain();
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 0);
  EXPECT_EQ(server.Account().AdSeqCount, 0);
}

TEST_F(SettlementTest, AnAdThatSpansMidnightPaysTheFirstStepOnce) {
  Clock::SetVirtual(DateTime(2026, 3, 4, 23, 59, 0));
  SignIn();
  for (const int step : {1, 2}) WatchAd(step);
  // From 23:59 to 00:01 on the next day. The ad then counts as step 1 rather than 3, and its
  // second report pays nothing: 1000 + 3 * 100 = 1300.
  Clock::Advance(TimeSpan::FromMinutes(2));
  Network().ExecuteAd();
  Network().ExecuteAd();  // the same ad, reported twice
  ExpectPurse(1300, 13);
  EXPECT_EQ(GlobalData::Instance().SequenceID(), 1);
}

TEST_F(SettlementTest, AnUnreadableResetTimeBecomesTomorrowEvening) {
  // A word, a negative number and the largest 64-bit integer. All fall back to 45 hours after
  // today's midnight, which is 21:00 tomorrow.
  for (const char* stored : {"soon", "-1", "9223372036854775807"}) {
    Preferences::SetString("ResetTime", stored);
    EXPECT_EQ(Network().GetNextDate(), Clock::Now().Date().AddHours(24 + 21)) << stored;
  }
}

}  // namespace
